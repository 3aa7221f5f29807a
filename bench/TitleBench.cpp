// A frame of the title screen: the menu over its self-playing stage, drawn
// through the offscreen OpenGL renderer at 1280x720, once the live stage has
// played for a minute (its crowd and weapons at their title-mode level).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "Core/GameManager.h"
#include "Game.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace {

double percentile(std::vector<double> v, double q) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    size_t i = static_cast<size_t>(q * static_cast<double>(v.size() - 1) + 0.5);
    return v[std::min(i, v.size() - 1)];
}

void BM_TitleFrame(benchmark::State& state) {
    static bool registered = false;
    if (!registered) {
        Quillbrook::Mirelight::registerGame();
        registered = true;
    }
    auto dir = std::filesystem::temp_directory_path() / "mirelight-title-bench";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    engine::LaunchOptions o;
    o.headless = true;
    o.scene = "Title";
    o.dataDir = dir.string();
    o.window = {1280, 720};
    // A screenshot request gives the headless run a real (offscreen) OpenGL
    // window; the frame it names is never reached.
    o.screenshot = (dir / "unused.png").string();
    o.screenshotFrame = 1 << 30;
    engine::Log::setEcho(false);
    std::string err;
    if (!engine::Engine::start(o, &err)) {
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
    state.counters["frame_ms_median"] = percentile(total, 0.5);
    state.counters["frame_ms_p95"] = percentile(total, 0.95);
    std::printf("title (%d enemies behind the menu): whole frame median %.2f ms, p95 %.2f ms\n", enemies,
                percentile(total, 0.5), percentile(total, 0.95));
}

}  // namespace

BENCHMARK(BM_TitleFrame)->Iterations(600)->Unit(benchmark::kMillisecond);
