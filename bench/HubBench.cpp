// A frame of the home camp, drawn through the offscreen OpenGL renderer at
// 1280x720: the character walking across the camp, then the shop window
// open with its list scrolling under the cursor. The whole frame and its
// parts (bench_support::FrameParts).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "Art/CampGroundGenerator.h"
#include "Core/GameManager.h"
#include "Hub/LevelUpShopWindowScript.h"
#include "Input/InputEx.h"
#include "bench/BenchStage.h"
#include "bench/BenchStats.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteGenerators.h"

using namespace Quillbrook::Mirelight;

using bench_support::percentile;

namespace {

void BM_HubFrame(benchmark::State& state) {
    engine::LaunchOptions o;
    o.window = {1280, 720};
    o.screenshot = (std::filesystem::temp_directory_path() / "mirelight-hub-bench-unused.png").string();
    o.screenshotFrame = 1 << 30;
    std::string err;
    if (!bench_support::startScene("Home", "mirelight-hub-bench", o, &err)) {
        state.SkipWithError(err.c_str());
        return;
    }
    auto* window = engine::SceneManager::findComponent<LevelUpShopWindowScript>(true);
    const bool shop = state.range(0) == 1;
    if (shop && window) window->Show();
    // Ten seconds in: the music left for later is made by then, so it no
    // longer takes processor time beside the frames.
    engine::Engine::runFrames(600);

    const auto& renderer = engine::Renderer::instance();
    bench_support::FrameParts parts;
    int64_t f = 0;
    for (auto _ : state) {
        // Walking: to and fro across the camp. Shop: the cursor runs down the
        // list and back, so the list keeps scrolling.
        float phase = static_cast<float>((f / 120) % 2 == 0 ? 1 : -1);
        if (shop) engine::Input::setScriptAxis("Vertical", (f % 8) < 4 ? -phase : 0);
        else engine::Input::setScriptAxis("Horizontal", phase);
        ++f;
        const double c0 = bench_support::threadCpuMs();
        engine::Engine::runFrame();
        parts.add(engine::Engine::lastFrameTimings().total, bench_support::threadCpuMs() - c0, renderer.lastPresentMs(),
                  renderer.lastPresentCpuMs());
    }
    engine::Input::setScriptAxis("Vertical", 0);
    engine::Input::setScriptAxis("Horizontal", 0);
    const std::string driver = renderer.driverName();
    engine::Engine::shutdown();
    parts.report(state);
    state.SetLabel(driver);
    std::printf(
        "camp (%s, %s): whole frame median %.2f ms, p95 %.2f ms; the game's part median %.2f ms, p95 %.2f ms; "
        "present median %.2f ms\n",
        shop ? "shop open" : "walking", driver.c_str(), percentile(parts.total, 0.5), percentile(parts.total, 0.95),
        percentile(parts.game, 0.5), percentile(parts.game, 0.95), percentile(parts.present, 0.5));
}

}  // namespace

BENCHMARK(BM_HubFrame)->Arg(0)->Arg(1)->Iterations(480)->Unit(benchmark::kMillisecond);

namespace {
// The camp's ground picture, drawn once at start-up with the rest of the art.
void BM_CampGroundArt(benchmark::State& state) {
    registerCampGroundGenerator();
    const auto* generate = engine::SpriteGenerators::find("camp");
    std::map<std::string, std::string> params{{"seed", "6"}};
    for (auto _ : state) {
        engine::SpritePlacement placement;
        engine::GeneratorInput in(params, placement, [](std::string_view) { return nullptr; });
        engine::Image img = (*generate)(in);
        benchmark::DoNotOptimize(img.data());
    }
}
}  // namespace

BENCHMARK(BM_CampGroundArt)->Unit(benchmark::kMillisecond)->Iterations(5);
