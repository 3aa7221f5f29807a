// A real run: stage 0 with its spawner, the player walking a wide circle,
// weapons off (nothing dies), five minutes of game time until 1,200 enemies
// press in. Every frame's CPU time on the main thread, drawing through the
// recording renderer; wall-clock times beside it (they include what other
// processes take from the machine). The resident set after the run is the
// memory figure of a five-minute run.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "Core/GameManager.h"
#include "Run/Player.h"
#include "Weapons/Weapon.h"
#include "bench/BenchStage.h"
#include "bench/BenchStats.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"

using namespace Quillbrook::Mirelight;

namespace {

void BM_RealRun(benchmark::State& state) {
    std::string err;
    if (!bench_support::startStage1("mirelight-real-run-bench", {}, &err)) {
        state.SkipWithError(err.c_str());
        return;
    }
    GameManager& gm = *GameManager::instance;
    // The stage's schedule as it stands, but no boss ends the five minutes.
    gm.maxGameTime = 1e9f;
    for (auto& item : gm.levelUpItems) item.weapon.reset();
    gm.player->isInvinsible = true;
    gm.uiLevelUp = nullptr;  // a gem from an enemy that ends by itself levels up without stopping the run

    std::vector<double> cpu, wall;
    int64_t worstFrame = -1;
    double worst = -1;
    for (auto _ : state) {
        // Once round in 20 s: the crowd follows and keeps pressing in.
        const double a = engine::Time::time() * 2 * 3.14159265 / 20.0;
        engine::Input::setScriptAxis("Horizontal", static_cast<float>(std::cos(a)));
        engine::Input::setScriptAxis("Vertical", static_cast<float>(std::sin(a)));
        const double c0 = bench_support::threadCpuMs();
        engine::Engine::runFrame();
        const double c = bench_support::threadCpuMs() - c0;
        cpu.push_back(c);
        wall.push_back(engine::Engine::lastFrameTimings().total);
        if (c > worst) worst = c, worstFrame = engine::Time::frameCount();
    }
    const int enemies = gm.enemyCount;
    const double gameTime = gm.gameTime;
    const size_t touching = engine::PhysicsWorld::instance().touchingCount();
    const double rssMb = static_cast<double>(engine::Application::memory().resident) / (1024.0 * 1024.0);
    engine::Engine::shutdown();

    bench_support::reportFrames(state, cpu);
    bench_support::reportFrames(state, wall, "wall_");
    state.counters["enemies"] = enemies;
    state.counters["rss_mb"] = rssMb;
    std::printf(
        "real run: %.0f s of game time, %d enemies at the end, %zu touching pairs; CPU per frame median "
        "%.3f ms, p95 %.3f, p99 %.3f, max %.3f (frame %lld); wall median %.3f, p99 %.3f, max %.3f; "
        "resident %.1f MB\n",
        gameTime, enemies, touching, bench_support::percentile(cpu, 0.5), bench_support::percentile(cpu, 0.95),
        bench_support::percentile(cpu, 0.99), worst, static_cast<long long>(worstFrame),
        bench_support::percentile(wall, 0.5), bench_support::percentile(wall, 0.99),
        bench_support::percentile(wall, 1.0), rssMb);
}

}  // namespace

// Five minutes at 60 frames a second.
BENCHMARK(BM_RealRun)->Iterations(18000)->Unit(benchmark::kMillisecond);
