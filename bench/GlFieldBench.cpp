// A stage field drawn through the offscreen OpenGL renderer at 1280x720:
// empty (the ground and the player) or with 1,200 enemies packed around the
// standing player (no weapons, spawner off). Every frame's wall time, from
// the fourth on (the first ones upload the art), whatever the driver does
// meanwhile: a frame that waits on a queue of earlier ones shows in the max.
// The frame's parts are reported beside it (bench_support::FrameParts), and
// the fill: pixels covered per frame over the screen's pixels.
// Run it pinned (taskset -c N, -c N,M, ...) to compare one, two and four cores.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "Core/GameManager.h"
#include "bench/BenchStage.h"
#include "bench/BenchStats.h"
#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"

using namespace Quillbrook::Mirelight;
using bench_support::percentile;

namespace {

void BM_GlField(benchmark::State& state) {
    const int crowd = static_cast<int>(state.range(0));
    engine::LaunchOptions o;
    o.window = {1280, 720};
    // A screenshot request gives the headless run its offscreen OpenGL
    // window; the frame it names is never reached.
    o.screenshot = (std::filesystem::temp_directory_path() / "mirelight-gl-field-unused.png").string();
    o.screenshotFrame = 1 << 30;
    std::string err;
    if (!bench_support::startStage1("mirelight-gl-field-bench", o, &err)) {
        state.SkipWithError(err.c_str());
        return;
    }
    GameManager& gm = bench_support::quietRun();
    bench_support::spawnAround(gm, crowd, 4.0f, 16.0f);
    auto& renderer = engine::Renderer::instance();
    renderer.setCountFill(true);

    bench_support::FrameParts parts;
    std::vector<double> overdraw, blended;
    int64_t frame = 0;
    for (auto _ : state) {
        const double c0 = bench_support::threadCpuMs();
        engine::Engine::runFrame();
        const double cpu = bench_support::threadCpuMs() - c0;
        if (++frame <= 3) continue;
        parts.add(engine::Engine::lastFrameTimings().total, cpu, renderer.lastPresentMs(), renderer.lastPresentCpuMs());
        const auto& s = renderer.lastFrame();
        if (s.screenPixels > 0) {
            overdraw.push_back(s.filledPixels / s.screenPixels);
            blended.push_back(s.blendedPixels / s.screenPixels);
        }
    }
    const std::string driver = renderer.driverName();
    const int enemies = gm.enemyCount;
    renderer.setCountFill(false);
    engine::Engine::shutdown();

    parts.report(state);
    state.counters["overdraw"] = percentile(overdraw, 0.5);
    state.counters["overdraw_blended"] = percentile(blended, 0.5);
    state.SetLabel(driver);
    std::printf(
        "GL field (%s, %d enemies): frame median %.2f ms, max %.2f ms; the game's part median %.2f ms, p99 %.2f ms; "
        "present median %.2f ms; overdraw %.2f (blended %.2f)\n",
        driver.c_str(), enemies, percentile(parts.total, 0.5), percentile(parts.total, 1.0),
        percentile(parts.game, 0.5), percentile(parts.game, 0.99), percentile(parts.present, 0.5),
        percentile(overdraw, 0.5), percentile(blended, 0.5));
}

}  // namespace

BENCHMARK(BM_GlField)->Arg(0)->Arg(1200)->Iterations(600)->Unit(benchmark::kMillisecond);
