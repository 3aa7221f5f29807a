// The worst frame of a real run: 1,200 enemies pressing on the player, 1,024
// gems on the field, every weapon at its last level (a few hundred bullets),
// the run display and damage numbers, drawn through the offscreen OpenGL
// renderer at 1280x720. Whole frame and its parts, median and 95th percentile.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "BenchStats.h"
#include "BenchStage.h"
#include "Core/GameManager.h"
#include "Core/PoolManager.h"
#include "Data/ItemData.h"
#include "Enemy.h"
#include "Game.h"
#include "Player.h"
#include "Spawner/SpawnerBase.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Renderer.h"

using namespace Quillbrook::Mirelight;
using Clock = std::chrono::steady_clock;

namespace {
using bench_support::percentile;

void takeEveryWeaponToItsLastLevel(GameManager& gm) {
    for (auto& entry : gm.levelUpItems) {
        auto type = entry.itemData->itemType;
        if (type != ItemData::ItemType::Melee && type != ItemData::ItemType::Range) continue;
        for (int guard = 0; guard < 20 && !entry.IsMaxLevel(); ++guard) entry.OnClick();
    }
}

void keepCrowdAt(GameManager& gm, int crowd) {
    engine::Vec3 p = gm.player->transform().position();
    for (int i = gm.enemyCount; i < crowd; ++i) {
        Enemy* e = gm.pool->GetEnemy();
        float a = engine::Random::range(0.0f, 6.2831853f), r = engine::Random::range(4.0f, 16.0f);
        e->Place({p.x + r * std::cos(a), p.y + r * std::sin(a), 0});
        e->Init(0);
        // Tough enough to stand the whole measurement: the crowd stays at size.
        e->health = e->maxHealth = 1e9f;
    }
}

void BM_RunWorstCase(benchmark::State& state) {
    engine::LaunchOptions o;
    o.window = {1280, 720};
    // A screenshot request gives the headless run a real (offscreen) OpenGL
    // window; the frame it names is never reached.
    o.screenshot = (std::filesystem::temp_directory_path() / "mirelight-worst-case-unused.png").string();
    o.screenshotFrame = 1 << 30;
    std::string err;
    if (!bench_support::startStage1("mirelight-worst-case-bench", o, &err)) {
        state.SkipWithError(err.c_str());
        return;
    }
    GameManager& gm = *GameManager::instance;
    if (gm.m_spwaner) gm.m_spwaner->setEnabled(false);
    gm.uiLevelUp = nullptr;  // levels come without stopping the run
    gm.player->isInvinsible = true;
    takeEveryWeaponToItsLastLevel(gm);
    engine::Vec3 p = gm.player->transform().position();
    for (int i = 0; i < PoolManager::kMaxGems; ++i) {
        float a = engine::Random::range(0.0f, 6.2831853f), r = engine::Random::range(5.0f, 15.0f);
        gm.pool->CreateExp({p.x + r * std::cos(a), p.y + r * std::sin(a), 0}, 1 + i % 2);
    }
    keepCrowdAt(gm, 1200);
    engine::Engine::runFrames(600);  // the crowd packs, the weapons reach full fire

    std::vector<double> total, fixed, updates, render;
    for (auto _ : state) {
        gm.getAllNotingTime = 0;
        keepCrowdAt(gm, 1200);
        // Gems collected meanwhile come back, so the field stays full.
        for (int i = gm.pool->expCount; i < PoolManager::kMaxGems; ++i) {
            float a = engine::Random::range(0.0f, 6.2831853f);
            gm.pool->CreateExp({p.x + 12 * std::cos(a), p.y + 12 * std::sin(a), 0}, 1);
        }
        engine::Engine::runFrame();
        const auto& t = engine::Engine::lastFrameTimings();
        total.push_back(t.total);
        fixed.push_back(t.fixedSteps);
        updates.push_back(t.updates);
        render.push_back(t.render);
    }
    const auto& drawn = engine::Renderer::instance().lastFrame();
    std::string driver = engine::Renderer::instance().driverName();
    int enemies = gm.enemyCount, gems = gm.pool->expCount;
    engine::Engine::shutdown();

    state.counters["frame_ms_median"] = percentile(total, 0.5);
    state.counters["frame_ms_p95"] = percentile(total, 0.95);
    std::printf("worst case (%s, %d enemies, %d gems, %d sprites drawn): whole frame median %.2f ms, p95 %.2f ms; "
                "fixed steps with physics %.2f / %.2f; frame steps %.2f / %.2f; drawing %.2f / %.2f (median / p95)\n",
                driver.c_str(), enemies, gems, drawn.sprites, percentile(total, 0.5), percentile(total, 0.95),
                percentile(fixed, 0.5), percentile(fixed, 0.95), percentile(updates, 0.5), percentile(updates, 0.95),
                percentile(render, 0.5), percentile(render, 0.95));
}

}  // namespace

BENCHMARK(BM_RunWorstCase)->Iterations(300)->Unit(benchmark::kMillisecond);
