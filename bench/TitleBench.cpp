// A frame of the title screen: the menu over its self-playing stage, drawn
// through the offscreen OpenGL renderer at 1280x720, once the live stage has
// played for a minute (its crowd and weapons at their title-mode level).
// The whole frame and its parts (bench_support::FrameParts).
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
    const auto& renderer = engine::Renderer::instance();
    bench_support::FrameParts parts;
    for (auto _ : state) {
        const double c0 = bench_support::threadCpuMs();
        engine::Engine::runFrame();
        parts.add(engine::Engine::lastFrameTimings().total, bench_support::threadCpuMs() - c0, renderer.lastPresentMs(),
                  renderer.lastPresentCpuMs());
    }
    auto* gm = Quillbrook::Mirelight::GameManager::instance;
    const int enemies = gm ? gm->enemyCount : -1;
    const std::string driver = renderer.driverName();
    engine::Engine::shutdown();
    using bench_support::percentile;
    parts.report(state);
    state.SetLabel(driver);
    std::printf(
        "title (%d enemies behind the menu, %s): whole frame median %.2f ms, p95 %.2f ms; the game's part median "
        "%.2f ms, p95 %.2f ms; present median %.2f ms\n",
        enemies, driver.c_str(), percentile(parts.total, 0.5), percentile(parts.total, 0.95),
        percentile(parts.game, 0.5), percentile(parts.game, 0.95), percentile(parts.present, 0.5));
}

}  // namespace

BENCHMARK(BM_TitleFrame)->Iterations(600)->Unit(benchmark::kMillisecond);
