// The options window over a stage run at 1280 x 720 (offscreen OpenGL): the
// frame that opens it (its texts are rendered for the first time), frames
// while it is open, and frames with a volume slider being dragged.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "Core/GameManager.h"
#include "Options/OptionWindowScript.h"
#include "Run/Player.h"
#include "Spawner/SpawnerBase.h"
#include "UI/SliderEx.h"
#include "UI/UIHolderScript.h"
#include "UI/UISlider.h"
#include "bench/BenchStage.h"
#include "bench/BenchStats.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"

using namespace Quillbrook::Mirelight;

namespace {
// Takes its own copy, so the caller's samples keep their order. With an even count it returns the
// upper of the two middle values: ten samples give the sixth smallest. An empty list gives 0.
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

void BM_OptionsWindow(benchmark::State& state) {
    engine::LaunchOptions o;
    o.window = {1280, 720};
    o.screenshot = (std::filesystem::temp_directory_path() / "mirelight-options-bench-unused.png").string();
    // Frame 1,073,741,824 lies far past the few hundred frames run here, so no screenshot falls
    // due.
    o.screenshotFrame = 1 << 30;
    std::string err;
    if (!bench_support::startStage1("mirelight-options-bench", o, &err)) {
        state.SkipWithError(err.c_str());
        return;
    }
    GameManager& gm = *GameManager::instance;
    if (gm.m_spwaner) gm.m_spwaner->setEnabled(false);
    gm.player->isInvinsible = true;
    engine::Engine::runFrames(30);
    OptionWindowScript* w = gm.m_optionScript;
    std::vector<double> opening, open, dragging;
    // Adds up running counts over the texts under the window, so only the difference between two
    // calls says how many were rendered in between.
    auto renders = [&] {
        int n = 0;
        for (auto* t : w->object()->getComponentsInChildren<engine::UIText>(true)) n += t->renderCount();
        return n;
    };
    const int rendersBefore = renders();
    for (auto _ : state) {
        w->Open();
        engine::Engine::runFrame();
        opening.push_back(engine::Engine::lastFrameTimings().total);
        // Only the first pass prints. No frame has run since the opening one, so
        // lastFrameTimings() still describes it.
        if (opening.size() == 1)
            std::printf("first opening: updates %.2f ms, drawing %.2f ms, %d texts rendered\n",
                        engine::Engine::lastFrameTimings().updates, engine::Engine::lastFrameTimings().render,
                        renders() - rendersBefore);
        for (int i = 0; i < 20; ++i) {
            engine::Engine::runFrame();
            open.push_back(engine::Engine::lastFrameTimings().total);
        }
        auto* row = dynamic_cast<UISlider*>(w->m_uiHolder->m_buttonList.at(1));
        engine::RectF r = row->m_slider->object()->getComponent<engine::RectTransform>()->screenRect();
        // Moves the cursor from 10% to 90% of the slider's width in 21 frames; i = 10 stands at
        // 0.1 + 0.4, the middle. The button is held for i = 0 to 19 and let go at i = 20, so the
        // next pass starts with it up.
        for (int i = 0; i <= 20; ++i) {
            engine::Input::setMousePosition({r.x + r.w * (0.1f + 0.04f * i), r.y + r.h / 2});
            engine::Input::setMouseButton(0, i < 20);
            engine::Engine::runFrame();
            dragging.push_back(engine::Engine::lastFrameTimings().total);
        }
        // The closing frame is run but not recorded; it leaves the window closed for the next
        // Open().
        w->Close();
        engine::Engine::runFrame();
    }
    engine::Engine::shutdown();
    std::vector<double> frames = opening;
    frames.insert(frames.end(), open.begin(), open.end());
    frames.insert(frames.end(), dragging.begin(), dragging.end());
    bench_support::reportFrames(state, frames);
    state.counters["opening_ms_median"] = median(opening);
    state.counters["opening_ms_max"] = *std::max_element(opening.begin(), opening.end());
    state.counters["open_ms_median"] = median(open);
    state.counters["drag_ms_median"] = median(dragging);
    state.counters["drag_ms_max"] = *std::max_element(dragging.begin(), dragging.end());
}

}  // namespace

// One pass runs 43 frames (1 opening, 20 open, 21 dragging, 1 closing), so the benchmark's own
// time covers them together and the counters carry the single-frame figures.
BENCHMARK(BM_OptionsWindow)->Iterations(10)->Unit(benchmark::kMillisecond);
