// A frame of the title screen: the menu over its self-playing stage, drawn
// through the offscreen OpenGL renderer at 1280x720, once the live stage has
// played for a minute (its crowd and weapons at their title-mode level).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "Core/GameManager.h"
#include "bench/BenchStage.h"
#include "bench/BenchStats.h"
#include "engine/core/Engine.h"

namespace {

void BM_TitleFrame(benchmark::State& state) {
    engine::LaunchOptions o;
    o.window = {1280, 720};
    // A screenshot request gives the headless run a real (offscreen) OpenGL
    // window; the frame it names is never reached.
    o.screenshot = (std::filesystem::temp_directory_path() / "mirelight-title-unused.png").string();
    o.screenshotFrame = 1 << 30;
    std::string err;
    if (!bench_support::startScene("Title", "mirelight-title-bench", o, &err)) {
        state.SkipWithError(err.c_str());
        return;
    }
    engine::Engine::runFrames(3600);
    std::vector<double> total;
    for (auto _ : state) {
        engine::Engine::runFrame();
        total.push_back(engine::Engine::lastFrameTimings().total);
    }
    auto* gm = Quillbrook::Mirelight::GameManager::instance;
    const int enemies = gm ? gm->enemyCount : -1;
    engine::Engine::shutdown();
    using bench_support::percentile;
    state.counters["frame_ms_median"] = percentile(total, 0.5);
    state.counters["frame_ms_p95"] = percentile(total, 0.95);
    std::printf("title (%d enemies behind the menu): whole frame median %.2f ms, p95 %.2f ms\n", enemies,
                percentile(total, 0.5), percentile(total, 0.95));
}

}  // namespace

BENCHMARK(BM_TitleFrame)->Iterations(600)->Unit(benchmark::kMillisecond);
