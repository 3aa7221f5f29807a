// A long boss fight on the stages whose bosses make enemies of their own
// (stage index 2: cages of twenty; 3: shot volleys), with a weak character
// that circles and never beats the boss: the live enemy count, the part of it
// the boss made, and the frame time over three minutes of play.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "Core/GameManager.h"
#include "Core/PoolManager.h"
#include "Data/EnemyData.h"
#include "Field/Enemy.h"
#include "Input/InputEx.h"
#include "Run/Player.h"
#include "bench/BenchStage.h"
#include "bench/BenchStats.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"

using namespace Quillbrook::Mirelight;

namespace {

using bench_support::percentile;

// Enemies alive now that a boss routine made (its shots and cages).
int bossMade(GameManager& gm) {
    static const int kinds[] = {3, 23, 42, 43, 44, 52, 59};
    const auto& list = EnemyDataList::main().List;
    int n = 0;
    for (Enemy* e : gm.pool->enemyLoop) {
        if (!e->object()->activeSelf() || !e->m_enemyData) continue;
        for (int k : kinds) n += e->m_enemyData == &list[k];
    }
    return n;
}

void BM_LongBossFight(benchmark::State& state) {
    const int stage = static_cast<int>(state.range(0));
    std::string err;
    if (!bench_support::startStage("mirelight-boss-fight-bench-" + std::to_string(stage), {}, stage, &err)) {
        state.SkipWithError(err.c_str());
        return;
    }
    GameManager& gm = *GameManager::instance;
    gm.player->isInvinsible = true;
    gm.uiLevelUp = nullptr;  // levels come without items: the character stays weak
    gm.gameTime = gm.maxGameTime;
    constexpr int kFrames = 3 * 60 * 60;
    std::vector<double> frames;
    int maxLive = 0, maxMade = 0;
    for (auto _ : state) {
        for (int f = 0; f < kFrames; ++f) {
            // A slow circle keeps the character out of most shots.
            float a = static_cast<float>(f) * 6.2831853f / 900.0f;
            engine::Input::setScriptAxis("Horizontal", std::cos(a));
            engine::Input::setScriptAxis("Vertical", std::sin(a));
            if (f % 20 == 0) InputEx::SetEnter();  // roulettes stop and close
            if (gm.m_boss && gm.m_boss->health < 1e8f) gm.m_boss->health = gm.m_boss->maxHealth = 1e9f;
            engine::Engine::runFrame();
            frames.push_back(engine::Engine::lastFrameTimings().total);
            maxLive = std::max(maxLive, gm.enemyCount);
            if (f % 60 == 0) maxMade = std::max(maxMade, bossMade(gm));
        }
    }
    const int live = gm.enemyCount, made = bossMade(gm);
    engine::Input::setScriptAxis("Horizontal", 0);
    engine::Input::setScriptAxis("Vertical", 0);
    engine::Engine::shutdown();

    state.counters["live_max"] = maxLive;
    state.counters["boss_made_max"] = maxMade;
    state.counters["frame_ms_median"] = percentile(frames, 0.5);
    state.counters["frame_ms_p99"] = percentile(frames, 0.99);
    std::printf(
        "boss fight on stage %d, 3 minutes: live enemies %d at the end (max %d), made by the boss %d (max %d); "
        "frame median %.2f ms, p99 %.2f ms, max %.2f ms\n",
        stage, live, maxLive, made, maxMade, percentile(frames, 0.5), percentile(frames, 0.99),
        percentile(frames, 1.0));
}

}  // namespace

BENCHMARK(BM_LongBossFight)->Arg(2)->Arg(3)->Iterations(1)->Unit(benchmark::kMillisecond);
