/*
 * Times whole frames of a fixed, heavy picture: thousands of turning, tinted sprites under a
 * screen of text. buildScene fills the scene from a seeded number sequence, Spin changes the
 * sprites each frame, and TextScreen draws its lines through an overlay callback. The benchmark
 * sets up SDL's environment, the sprite generators and the assets before starting the engine, in
 * that order. It then warms up, times 200 frames, and reads the renderer's counts before shutting
 * down.
 */
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "Art/GameSpriteGenerators.h"
#include "bench/BenchEngine.h"
#include "bench/BenchStats.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextBlock.h"

namespace {

// Adds a fixed angle per update without scaling by time, so the picture after a given number of
// frames is the same however long they took.
class Spin : public engine::Behaviour {
public:
    explicit Spin(float speed) : speed_(speed) {}
    void update() override { transform().setLocalRotation(transform().localRotation() + speed_); }

private:
    float speed_;
};

// A full screen of text: 28 lines that stay, one counter that changes every frame.
class TextScreen : public engine::Behaviour {
public:
    void awake() override {
        for (int i = 0; i < 28; ++i) {
            // Odd lines are Japanese and even ones English, so both scripts are drawn. The number
            // at the end makes the 28 texts differ from one another.
            lines_.emplace_back(std::string(
                                    i % 2 ? "武器クールタイム 移動スピード 幸運 最大HP アイテム回収範囲 EXPボーナス "
                                          : "Level Up! Choose one item - move speed, weapon cool time, lucky ") +
                                    std::to_string(i),
                                engine::TextStyle{16, {1, 1, 1, 0.9f}});
        }
        counter_.setStyle({32, {1, 0.9f, 0.4f, 1}, engine::TextAlign::UpperRight});
    }
    // The callback captures this, so it must not outlive the component; onDisable() removes it by
    // the id kept here.
    void onEnable() override {
        id_ = engine::Renderer::instance().addOverlayDrawer(0, [this](engine::RenderContext& ctx) {
            // The last line starts at 8 + 25 * 27 = 683 and ends at 707, so all 28 fit in the
            // height of 720.
            for (size_t i = 0; i < lines_.size(); ++i) ctx.drawText(lines_[i], {8, 8 + 25.0f * i, 1264, 24});
            // A new text each frame makes the counter the one block that cannot be reused from the
            // frame before.
            counter_.setText(std::to_string(engine::Time::frameCount()));
            ctx.drawText(counter_, {0, 8, 1272, 40});
        });
    }
    void onDisable() override { engine::Renderer::instance().removeOverlayDrawer(id_); }

private:
    std::vector<engine::TextBlock> lines_;
    engine::TextBlock counter_;
    int id_ = 0;
};

void buildScene(engine::Scene&) {
    auto* cam = engine::SceneObject::create("Cam");
    cam->transform().setPosition({0, 0, -10});
    // 16 screen pixels per unit: a 32-pixel sprite covers 32 x 32 screen pixels.
    cam->addComponent<engine::Camera>()->setOrthographicSize(22.5f);
    engine::Sprite orb = engine::SpriteLibrary::get("orb");  // 32 x 32
    uint32_t h = 99;
    // A linear congruential generator on wrapping 32-bit arithmetic. The shift drops the low bits,
    // which repeat soonest in such a generator. The start value is fixed, so each run builds the
    // same scene; adding or reordering a call changes everything drawn after it.
    auto next = [&h] { return (h = h * 1664525u + 1013904223u) >> 8; };
    for (int i = 0; i < 3000; ++i) {
        auto* o = engine::SceneObject::create("S");
        // At 16 pixels a unit the view is 80 x 45 units. x runs from -40 to 39.99 and y from -22.5
        // to 22.49, so the sprites' centres cover the whole screen. Braces evaluate left to right,
        // which fixes x as the first number drawn.
        o->transform().setPosition({-40.0f + next() % 8000 / 100.0f, -22.5f + next() % 4500 / 100.0f, 0});
        o->transform().setRotation(static_cast<float>(next() % 360));
        auto* sr = o->addComponent<engine::SpriteRenderer>(orb);
        sr->setColor({0.5f + next() % 50 / 100.0f, 0.5f + next() % 50 / 100.0f, 0.5f + next() % 50 / 100.0f, 1});
        // Between 0.5 and 2.48 a frame and never zero, so no sprite stands still.
        o->addComponent<Spin>(0.5f + next() % 100 / 50.0f);
    }
    engine::SceneObject::create("Texts")->addComponent<TextScreen>();
}

}  // namespace

// 3,000 rotated, tinted 32x32 sprites plus a screen of text through the
// offscreen OpenGL renderer at 1280x720: median and 95th percentile frame
// time over 200 frames (the whole frame: update, drawing, present), and its
// parts (bench_support::FrameParts).
static void BM_RenderSpritesAndText(benchmark::State& state) {
    // The final 0 means an existing value is kept, so another driver can be chosen from the
    // environment. Both have to be set before SDL starts its video.
    SDL_setenv("SDL_VIDEODRIVER", "offscreen", 0);
    SDL_setenv("SDL_RENDER_DRIVER", "opengl", 0);
    engine::Log::setEcho(false);
    std::string error;
    Quillbrook::Mirelight::registerGameSpriteGenerators();  // the game's art needs them
    if (!engine::Renderer::loadAssets(&error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    engine::SceneManager::registerScene("BenchRender", buildScene);
    const std::string dir = (std::filesystem::temp_directory_path() / "mirelight-render-bench").string();
    engine::LaunchOptions options;
    options.scene = "BenchRender";
    options.dataDir = dir;
    options.window = {1280, 720};
    options.screenshot = dir + "/unused.png";  // a window to draw into
    std::filesystem::create_directories(dir);
    if (!bench_support::startEngineAlone("mirelight-render-bench", options, &error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    engine::Engine::runFrames(20);  // warm-up: uploads, glyph caches
    const auto& renderer = engine::Renderer::instance();
    bench_support::FrameParts parts;
    for (auto _ : state) {
        // Only the latest pass is kept for the report, which matches the single iteration
        // registered below.
        parts.clear();
        for (int i = 0; i < 200; ++i) {
            auto t0 = std::chrono::steady_clock::now();
            const double c0 = bench_support::threadCpuMs();
            engine::Engine::runFrame();
            const double cpu = bench_support::threadCpuMs() - c0;
            parts.add(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count(), cpu,
                      renderer.lastPresentMs(), renderer.lastPresentCpuMs());
        }
        // Hands over the median frame in seconds, so 8 ms becomes 0.008. The reported time is
        // therefore one frame, not the whole pass of 200.
        state.SetIterationTime(bench_support::percentile(parts.total, 0.5) / 1000.0);
    }
    // These counts describe the last frame alone and are read while the renderer is still up.
    const auto& last = renderer.lastFrame();
    parts.report(state);
    state.counters["sprites"] = last.sprites;
    state.counters["texts"] = last.texts;
    state.counters["drawCalls"] = last.drawCalls;
    state.SetLabel(engine::Renderer::instance().driverName());
    engine::Engine::shutdown();
    std::filesystem::remove_all(dir);
}
// UseManualTime makes the benchmark take the value given to SetIterationTime instead of its own
// clock.
BENCHMARK(BM_RenderSpritesAndText)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
