// 1,200 enemies spawned in one frame from a warm pool (their objects exist,
// switched off wherever their last life ended), around a standing player:
// the frame of the spawn and the next frames while the crowd's contacts
// appear. Weapons off, spawner off, recording renderer; CPU time.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "Core/GameManager.h"
#include "Core/PoolManager.h"
#include "Field/Enemy.h"
#include "Run/Player.h"
#include "Spawner/SpawnerBase.h"
#include "Weapons/Weapon.h"
#include "bench/BenchStage.h"
#include "bench/BenchStats.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/PhysicsWorld.h"

using namespace Quillbrook::Mirelight;

namespace {

void hideAll(GameManager& gm) {
    for (Enemy* e : gm.pool->enemyLoop)
        if (e->object()->activeSelf()) e->Hide();
}

void BM_SpawnBurst(benchmark::State& state) {
    std::string err;
    if (!bench_support::startStage1("mirelight-spawn-burst-bench", {}, &err)) {
        state.SkipWithError(err.c_str());
        return;
    }
    GameManager& gm = bench_support::quietRun();
    // The pool grows to 1,200 once.
    bench_support::spawnAround(gm, 1200, 6.0f, 18.0f);
    engine::Engine::runFrames(300);
    std::vector<double> spawnFrames, after;
    size_t touching = 0;
    for (auto _ : state) {
        hideAll(gm);
        engine::Engine::runFrames(5);
        const double c0 = bench_support::threadCpuMs();
        bench_support::spawnAround(gm, 1200, 6.0f, 18.0f);
        engine::Engine::runFrame();
        spawnFrames.push_back(bench_support::threadCpuMs() - c0);
        for (int f = 0; f < 30; ++f) {
            const double t0 = bench_support::threadCpuMs();
            engine::Engine::runFrame();
            after.push_back(bench_support::threadCpuMs() - t0);
        }
        touching = engine::PhysicsWorld::instance().touchingCount();
    }
    engine::Engine::shutdown();
    std::vector<double> all = spawnFrames;
    all.insert(all.end(), after.begin(), after.end());
    bench_support::reportFrames(state, all);
    state.counters["spawn_frame_ms_max"] = bench_support::percentile(spawnFrames, 1.0);
    state.counters["spawn_frame_ms_median"] = bench_support::percentile(spawnFrames, 0.5);
    std::printf(
        "spawn of 1,200 from the pool: the spawn frame median %.2f ms, max %.2f ms; the next 30 frames "
        "median %.2f ms, max %.2f ms; %zu touching pairs half a second later\n",
        bench_support::percentile(spawnFrames, 0.5), bench_support::percentile(spawnFrames, 1.0),
        bench_support::percentile(after, 0.5), bench_support::percentile(after, 1.0), touching);
}

}  // namespace

BENCHMARK(BM_SpawnBurst)->Iterations(8)->Unit(benchmark::kMillisecond);
