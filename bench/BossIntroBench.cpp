// The boss's arrival over a packed crowd: 1,200 enemies pressing on the
// player (no weapons, spawner off), then the run clock reaches the stage's
// length: the cut-in freezes the field, shows the boss's texts at their own
// sizes, ends and lets the crowd loose again. CPU time of every frame from
// the one that starts the cut-in to a second after it ended, drawn through
// the recording renderer; the worst frame is the figure to watch.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "Core/GameManager.h"
#include "Core/PoolManager.h"
#include "Field/Enemy.h"
#include "Run/BossEffectScript.h"
#include "Run/Player.h"
#include "Spawner/SpawnerBase.h"
#include "Weapons/Weapon.h"
#include "bench/BenchStage.h"
#include "bench/BenchStats.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"

using namespace Quillbrook::Mirelight;

namespace {

void BM_BossIntro(benchmark::State& state) {
    std::vector<double> frames;
    int worstAt = -1;
    double worst = -1;
    for (auto _ : state) {
        std::string err;
        if (!bench_support::startStage1("mirelight-boss-intro-bench", {}, &err)) {
            state.SkipWithError(err.c_str());
            return;
        }
        GameManager& gm = bench_support::quietRun();
        bench_support::spawnAround(gm, 1200, 4.0f, 16.0f);
        engine::Engine::runFrames(600);  // the crowd packs
        gm.gameTime = gm.maxGameTime;
        int after = -1;
        for (int f = 0; f < 1200 && after < 60; ++f) {
            const double c0 = bench_support::threadCpuMs();
            engine::Engine::runFrame();
            const double c = bench_support::threadCpuMs() - c0;
            frames.push_back(c);
            if (c > worst) worst = c, worstAt = f;
            if (after >= 0 || (gm.m_bossEffect && gm.m_bossEffect->IsEnd() && !gm.isWait)) ++after;
        }
        engine::Engine::shutdown();
    }
    bench_support::reportFrames(state, frames);
    std::printf(
        "boss intro over 1,200: %zu frames, CPU median %.2f ms, p99 %.2f ms, worst %.2f ms at frame %d of "
        "the cut-in\n",
        frames.size(), bench_support::percentile(frames, 0.5), bench_support::percentile(frames, 0.99), worst, worstAt);
}

}  // namespace

BENCHMARK(BM_BossIntro)->Iterations(3)->Unit(benchmark::kMillisecond);
