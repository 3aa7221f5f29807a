// Memory of a run drawn through the offscreen OpenGL renderer (what every
// screenshot and picture test uses): Stage1 as it plays, the spawner on, the
// player standing, weapons firing, damage numbers and the run display
// changing. The resident set is read after a warm-up and again after the
// timed frames; its growth per frame must stay at about zero however long
// the run lasts.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "Core/GameManager.h"
#include "Run/Player.h"
#include "bench/BenchStage.h"
#include "bench/BenchStats.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"

using namespace Quillbrook::Mirelight;

namespace {

double residentMb() { return static_cast<double>(engine::Application::memory().resident) / (1024.0 * 1024.0); }

void BM_GlRunMemory(benchmark::State& state) {
    engine::LaunchOptions o;
    o.window = {1280, 720};
    // A screenshot request gives the headless run its offscreen OpenGL
    // window; the frame it names is never reached.
    o.screenshot = (std::filesystem::temp_directory_path() / "mirelight-gl-memory-unused.png").string();
    o.screenshotFrame = 1 << 30;
    std::string err;
    if (!bench_support::startStage1("mirelight-gl-memory-bench", o, &err)) {
        state.SkipWithError(err.c_str());
        return;
    }
    GameManager& gm = *GameManager::instance;
    gm.uiLevelUp = nullptr;  // levels come without stopping the run
    gm.player->isInvinsible = true;
    engine::Engine::runFrames(120);
    const double before = residentMb();
    std::vector<double> frames;
    for (auto _ : state) {
        engine::Engine::runFrame();
        frames.push_back(engine::Engine::lastFrameTimings().total);
    }
    const double after = residentMb();
    const std::string driver = engine::Renderer::instance().driverName();
    engine::Engine::shutdown();

    bench_support::reportFrames(state, frames);
    state.counters["rss_mb_start"] = before;
    state.counters["rss_mb_end"] = after;
    state.counters["rss_kb_per_frame"] = (after - before) * 1024.0 / static_cast<double>(frames.size());
    std::printf("GL run memory (%s): resident %.1f MB after the warm-up, %.1f MB %zu frames later (%.1f KB a frame)\n",
                driver.c_str(), before, after, frames.size(),
                (after - before) * 1024.0 / static_cast<double>(frames.size()));
}

}  // namespace

BENCHMARK(BM_GlRunMemory)->Iterations(900)->Unit(benchmark::kMillisecond);
