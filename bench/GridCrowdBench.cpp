// The other crowd scheme: the "TestPhysics" scene's 1,200 circles kept apart
// by the grid (no physics engine), packed toward the camera for 15 s like the
// Box2D crowd of EnemyCrowdBench, then timed per whole frame (moving, the
// four grid sub-steps, 1,200 sprites through the recording renderer). The
// solver alone is timed after it, on the same packed crowd. Run both with
//   mirelight_bench --benchmark_filter='Stage1Crowd|GridCrowd'
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "Tools/TestPhysics.h"
#include "bench/BenchStage.h"
#include "bench/BenchStats.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

using namespace Quillbrook::Mirelight;
using bench_support::ms;
using bench_support::percentile;
using Clock = std::chrono::steady_clock;

namespace {

void BM_GridCrowd(benchmark::State& state) {
    std::string err;
    if (!bench_support::startScene("TestPhysics", "mirelight-grid-crowd-bench", {}, &err)) {
        state.SkipWithError(err.c_str());
        return;
    }
    auto* tp = engine::SceneManager::findComponent<TestPhysics>();
    if (!tp) {
        engine::Engine::shutdown();
        state.SkipWithError("no TestPhysics in the scene");
        return;
    }
    engine::Engine::runFrames(900);  // 15 s: the crowd packs

    std::vector<double> frames, solver;
    for (auto _ : state) {
        auto t0 = Clock::now();
        engine::Engine::runFrame();
        frames.push_back(ms(Clock::now() - t0));
    }
    const float dt = 1.0f / static_cast<float>(engine::Time::effectiveFrameRate());
    for (size_t i = 0; i < frames.size(); ++i) {
        auto t0 = Clock::now();
        tp->Move({0, 0}, dt);
        for (int s = 0; s < TestPhysics::PHYSICS_COUNT; ++s) tp->SubStep({0, 0});
        solver.push_back(ms(Clock::now() - t0));
    }
    const nlohmann::json r = tp->ReportState();
    engine::Engine::shutdown();

    bench_support::reportFrames(state, frames);
    state.counters["solver_ms_median"] = percentile(solver, 0.5);
    state.counters["solver_ms_p95"] = percentile(solver, 0.95);
    std::printf(
        "grid crowd %d circles (%d on the grid): whole frame median %.3f ms, p95 %.3f ms; grid solver "
        "(move + %d sub-steps) median %.3f ms, p95 %.3f ms; largest overlap on the grid %.2f of a radius\n",
        r["circles"].get<int>(), r["onGrid"].get<int>(), percentile(frames, 0.5), percentile(frames, 0.95),
        TestPhysics::PHYSICS_COUNT, percentile(solver, 0.5), percentile(solver, 0.95),
        r["onGridLargestOverlapOfRadius"].get<double>());
}

}  // namespace

BENCHMARK(BM_GridCrowd)->Iterations(600)->Unit(benchmark::kMillisecond);
