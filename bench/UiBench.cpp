#include <benchmark/benchmark.h>

#include <string>

#include "bench/BenchEngine.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/RecordingRenderBackend.h"
#include "engine/render/RenderContext.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICanvasDrawer.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UIText.h"

namespace {
using namespace engine;

// A busy screen: a HUD-like grid of 60 labelled buttons, eight sliders and a
// scroll list of 30 rows, about 280 objects on two canvases.
void buildBusyScreen(Scene&) {
    Canvas* hud = UIFactory::canvas("Hud");
    for (int i = 0; i < 60; ++i)
        UIFactory::button("B" + std::to_string(i), &hud->transform(), "ボタン " + std::to_string(i), {90, 30},
                          {-440.0f + 95.0f * (i % 10), 240.0f - 36.0f * (i / 10)});
    for (int i = 0; i < 8; ++i)
        UIFactory::slider("S" + std::to_string(i), &hud->transform(), {200, 20}, {-340, -40.0f - 26 * i}, 0, 10, 3,
                          true);
    Canvas* window = UIFactory::canvas("Window", 1);
    UIScrollView* list = UIFactory::scrollView("List", &window->transform(), {300, 400}, {250, -50});
    for (int i = 0; i < 30; ++i)
        UIFactory::button("Row" + std::to_string(i), &list->content()->transform(), "行 " + std::to_string(i), {0, 40});
}

struct Session {
    Session() {
        Log::setEcho(false);
        SceneManager::registerScene("UiBench", buildBusyScreen);
        LaunchOptions o;
        o.scene = "UiBench";
        std::string error;
        FontLibrary::open(&error);
        bench_support::startEngineAlone("mirelight-ui-bench", o, &error);
        Engine::runFrame();
    }
    ~Session() { Engine::shutdown(); }
};
}  // namespace

// One frame's UI input pass (layouts, raycast, hover changes, navigation) with
// the mouse moving between two buttons every frame.
static void BM_UiEventPass(benchmark::State& state) {
    Session session;
    int frame = 0;
    for (auto _ : state) {
        Input::beginFrame();
        Input::setMousePosition(frame++ % 2 ? Vec2{120, 60} : Vec2{240, 60});
        UIEventSystem::instance().beforeUpdate();
    }
}
BENCHMARK(BM_UiEventPass)->Unit(benchmark::kMicrosecond);

// Drawing both canvases into the recording backend (geometry and batching,
// texts already rendered).
static void BM_UiDraw(benchmark::State& state) {
    Session session;
    RecordingRenderBackend backend({1280, 720});
    RenderContext ctx(backend);
    for (auto _ : state) {
        ctx.beginFrame();
        UICanvasDrawer::drawAll(ctx);
        ctx.submit();
        benchmark::DoNotOptimize(ctx.stats().quads);
    }
    state.counters["quads"] = ctx.stats().quads;
    state.counters["drawCalls"] = ctx.stats().drawCalls;
}
BENCHMARK(BM_UiDraw)->Unit(benchmark::kMicrosecond);
