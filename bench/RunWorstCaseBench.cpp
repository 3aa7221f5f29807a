// The worst frame of a real run: 1,200 enemies pressing on the player (each
// one killed comes back from the edge of the screen), 1,024 gems on the
// field, every weapon and all gear at the last level (a few hundred live
// projectiles), the run display and damage numbers, drawn through the
// recording renderer at 1280x720. CPU time of the whole frame on the main
// thread, and its parts.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "Core/GameManager.h"
#include "Core/PoolManager.h"
#include "Data/ItemData.h"
#include "Field/Enemy.h"
#include "Game.h"
#include "Run/DamagePop.h"
#include "Run/Player.h"
#include "Spawner/SpawnerBase.h"
#include "Weapons/Bullet.h"
#include "bench/BenchStage.h"
#include "bench/BenchStats.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Renderer.h"

using namespace Quillbrook::Mirelight;
using Clock = std::chrono::steady_clock;

namespace {
using bench_support::percentile;

// The strongest build of a run: every weapon and every piece of gear at its
// last level (faster fire, more and larger projectiles).
void takeEverythingToItsLastLevel(GameManager& gm) {
    for (auto& entry : gm.levelUpItems) {
        auto type = entry.itemData->itemType;
        if (type == ItemData::ItemType::Heal) continue;  // one-shot effects: nothing to keep
        for (int guard = 0; guard < 20 && !entry.IsMaxLevel(); ++guard) entry.OnClick();
    }
}

// Up to `crowd` enemies, the missing ones placed between minRadius and the
// screen's edge around the player.
void keepCrowdAt(GameManager& gm, int crowd, float minRadius) {
    engine::Vec3 p = gm.player->transform().position();
    for (int i = gm.enemyCount; i < crowd; ++i) {
        Enemy* e = gm.pool->GetEnemy();
        float a = engine::Random::range(0.0f, 6.2831853f), r = engine::Random::range(minRadius, 18.0f);
        e->Place({p.x + r * std::cos(a), p.y + r * std::sin(a), 0});
        e->Init(0);
    }
}

void BM_RunWorstCase(benchmark::State& state) {
    engine::LaunchOptions o;
    o.window = {1280, 720};
    std::string err;
    if (!bench_support::startStage1("mirelight-worst-case-bench", o, &err)) {
        state.SkipWithError(err.c_str());
        return;
    }
    GameManager& gm = *GameManager::instance;
    if (gm.m_spwaner) gm.m_spwaner->setEnabled(false);
    gm.uiLevelUp = nullptr;  // levels come without stopping the run
    gm.player->isInvinsible = true;
    takeEverythingToItsLastLevel(gm);
    engine::Vec3 p = gm.player->transform().position();
    for (int i = 0; i < PoolManager::kMaxGems; ++i) {
        float a = engine::Random::range(0.0f, 6.2831853f), r = engine::Random::range(5.0f, 15.0f);
        gm.pool->CreateExp({p.x + r * std::cos(a), p.y + r * std::sin(a), 0}, 1 + i % 2);
    }
    keepCrowdAt(gm, 1200, 4.0f);
    for (int i = 0; i < 600; ++i) {  // the crowd packs, the weapons reach full fire
        keepCrowdAt(gm, 1200, 12.0f);
        engine::Engine::runFrame();
    }

    std::vector<double> total, cpu, fixed, updates, render, bullets, pops;
    for (auto _ : state) {
        gm.getAllNotingTime = 0;
        keepCrowdAt(gm, 1200, 12.0f);  // the killed come back from the edge
        // Gems collected meanwhile come back, so the field stays full.
        for (int i = gm.pool->expCount; i < PoolManager::kMaxGems; ++i) {
            float a = engine::Random::range(0.0f, 6.2831853f);
            gm.pool->CreateExp({p.x + 12 * std::cos(a), p.y + 12 * std::sin(a), 0}, 1);
        }
        const double c0 = bench_support::threadCpuMs();
        engine::Engine::runFrame();
        cpu.push_back(bench_support::threadCpuMs() - c0);
        const auto& t = engine::Engine::lastFrameTimings();
        total.push_back(t.total);
        if (total.size() % 10 == 0) {  // counted now and then: counting costs more than it should weigh
            bullets.push_back(static_cast<double>(engine::SceneManager::findComponents<Bullet>().size()));
            pops.push_back(static_cast<double>(engine::SceneManager::findComponents<DamagePop>().size()));
        }
        fixed.push_back(t.fixedSteps);
        updates.push_back(t.updates);
        render.push_back(t.render);
    }
    const auto& drawn = engine::Renderer::instance().lastFrame();
    std::string driver = engine::Renderer::instance().driverName();
    int enemies = gm.enemyCount, gems = gm.pool->expCount;
    engine::Engine::shutdown();

    bench_support::reportFrames(state, cpu);
    bench_support::reportFrames(state, total, "wall_");
    state.counters["bullets_median"] = percentile(bullets, 0.5);
    state.counters["damage_numbers_median"] = percentile(pops, 0.5);
    std::printf(
        "worst case (%s, %d enemies, %d gems, %.0f bullets, %.0f damage numbers, %d sprites drawn): CPU per "
        "frame median %.2f ms, p99 %.2f ms; wall median %.2f ms, p95 %.2f ms; fixed steps with physics "
        "%.2f / %.2f; frame steps %.2f / %.2f; drawing %.2f / %.2f (median / p95)\n",
        driver.c_str(), enemies, gems, percentile(bullets, 0.5), percentile(pops, 0.5), drawn.sprites,
        percentile(cpu, 0.5), percentile(cpu, 0.99), percentile(total, 0.5), percentile(total, 0.95),
        percentile(fixed, 0.5), percentile(fixed, 0.95), percentile(updates, 0.5), percentile(updates, 0.95),
        percentile(render, 0.5), percentile(render, 0.95));
}

}  // namespace

BENCHMARK(BM_RunWorstCase)->Iterations(300)->Unit(benchmark::kMillisecond);
