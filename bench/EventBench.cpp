// A frame of an event scene and of the gallery, drawn through the offscreen
// OpenGL renderer at 1280x720. The event: the last still of the last stage's
// victory (the busiest picture: four portraits under a hundred pieces of
// confetti) with the continue screen over it. The gallery: a scene shown
// beside the list while the cursor runs down the list and back.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "Events/EventStillScript.h"
#include "Events/EventVeiwerScript.h"
#include "bench/BenchStage.h"
#include "bench/BenchStats.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/ui/UIButton.h"

using namespace Quillbrook::Mirelight;
using bench_support::percentile;

namespace {

engine::LaunchOptions drawn() {
    engine::LaunchOptions o;
    o.window = {1280, 720};
    // A screenshot request gives the headless run a real (offscreen) OpenGL
    // window; the frame it names is never reached.
    o.screenshot = (std::filesystem::temp_directory_path() / "mirelight-event-bench-unused.png").string();
    o.screenshotFrame = 1 << 30;
    return o;
}

void report(benchmark::State& state, const std::vector<double>& total, const char* what) {
    state.counters["frame_ms_median"] = percentile(total, 0.5);
    state.counters["frame_ms_p95"] = percentile(total, 0.95);
    std::printf("%s: whole frame median %.2f ms, p95 %.2f ms\n", what, percentile(total, 0.5), percentile(total, 0.95));
}

void BM_EventStillFrame(benchmark::State& state) {
    std::string err;
    if (!bench_support::startScene("4_0_n", "mirelight-event-bench", drawn(), &err)) {
        state.SkipWithError(err.c_str());
        return;
    }
    if (auto* stills = engine::SceneManager::findComponent<EventStillScript>(true))
        stills->ShowStill(stills->Count() - 1);
    engine::Engine::runFrames(30);
    std::vector<double> total;
    for (auto _ : state) {
        engine::Engine::runFrame();
        total.push_back(engine::Engine::lastFrameTimings().total);
    }
    engine::Engine::shutdown();
    report(state, total, "event scene (last still, continue screen)");
}

void BM_GalleryFrame(benchmark::State& state) {
    std::string err;
    if (!bench_support::startScene("EventViewerUI", "mirelight-gallery-bench", drawn(), &err)) {
        state.SkipWithError(err.c_str());
        return;
    }
    // Every entry open, the first one shown.
    auto* gallery = engine::SceneManager::findComponent<EventVeiwerScript>(true);
    if (gallery) {
        gallery->m_lockObj->setActive(false);
        gallery->Show("1_0_n");
    }
    engine::Engine::runFrames(30);
    std::vector<double> total;
    int64_t f = 0;
    for (auto _ : state) {
        const float dir = (f / 160) % 2 == 0 ? -1.0f : 1.0f;
        engine::Input::setScriptAxis("Vertical", (f % 8) < 4 ? dir : 0);
        ++f;
        engine::Engine::runFrame();
        total.push_back(engine::Engine::lastFrameTimings().total);
    }
    engine::Input::setScriptAxis("Vertical", 0);
    engine::Engine::shutdown();
    report(state, total, "gallery (a scene shown, the cursor running the list)");
}

}  // namespace

BENCHMARK(BM_EventStillFrame)->Iterations(600)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GalleryFrame)->Iterations(600)->Unit(benchmark::kMillisecond);
