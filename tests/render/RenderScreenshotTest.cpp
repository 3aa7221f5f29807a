/*
 * Draws the test scene through OpenGL into an offscreen window and compares chosen pixels with the
 * colours the scene states for them. Two tests run the engine in this process at different window
 * sizes, take the frame from the Renderer singleton and map the probes through the live camera, so
 * their checks come before Engine::shutdown. The last test starts the game binary as a process of
 * its own and reads back the PNG and the JSON report it leaves; with no camera at hand, it maps
 * the probes by fixed numbers.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "Scenes/Tools/RenderTestScene.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteLibrary.h"
#include "render/RenderGameArt.h"
#include "support/HeadlessEngine.h"

using namespace engine;
using Quillbrook::Mirelight::renderTestCaptionBox;
using Quillbrook::Mirelight::renderTestProbes;
using testing_support::TempDir;

namespace {
// Pixels differ a little between drivers; the driver is pinned and colours
// are compared with a tolerance (levels of 255).
constexpr int kTolerance = 24;

// Alpha is ignored and the tolerance is inclusive per channel: a wanted 0.44 becomes about 112, so
// 88 to 136 pass.
bool near(Rgba got, const Color& want) {
    Rgba w = Rgba::fromColor(want);
    return std::abs(got.r - w.r) <= kTolerance && std::abs(got.g - w.g) <= kTolerance &&
           std::abs(got.b - w.b) <= kTolerance;
}

std::string show(Rgba c) {
    return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + ")";
}

// Runs "TestRender" in this process with a hidden offscreen window and
// returns the pixels of frame 2.
Image captureTestScene(Vec2i size, const TempDir& dir) {
    // SDL reads both variables when video and renderer start, so they are set before
    // Engine::start; the final 1 replaces a value already in the environment.
    SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
    SDL_setenv("SDL_RENDER_DRIVER", "opengl", 1);
    render_testing::bakeGameArt();
    std::string error;
    Quillbrook::Mirelight::registerRenderTestScenes();
    LaunchOptions options;
    options.headless = true;
    options.scene = "TestRender";
    options.window = size;
    options.dataDir = dir.str();
    options.screenshot = (dir.path() / "unused.png").string();  // asks for a window
    Log::setEcho(false);
    // EXPECT rather than ASSERT, since gtest's ASSERT macros need a function returning void.
    EXPECT_TRUE(Engine::start(options, &error)) << error;
    // Frames 0 and 1 pass first; the capture is asked for before the frame it is to catch, which
    // makes that one frame 2.
    Engine::runFrames(2);
    Renderer::instance().captureNextFrame();
    Engine::runFrames(1);
    EXPECT_EQ(Renderer::instance().driverName(), "opengl");
    Image frame = Renderer::instance().capturedFrame();
    return frame;
}

void checkProbes(const Image& frame) {
    Camera* cam = Camera::main();
    ASSERT_NE(cam, nullptr);
    for (const auto& probe : renderTestProbes()) {
        // Needs the camera that drew the frame. The cast drops fractions, and the range check
        // keeps frame.at inside the image.
        Vec2 s = cam->worldToScreen(probe.world);
        int x = static_cast<int>(s.x), y = static_cast<int>(s.y);
        ASSERT_TRUE(x >= 0 && y >= 0 && x < frame.width() && y < frame.height()) << probe.what;
        Rgba got = frame.at(x, y);
        EXPECT_TRUE(near(got, probe.expected)) << probe.what << " at " << x << "," << y << ": got " << show(got)
                                               << ", want " << show(Rgba::fromColor(probe.expected));
    }
    // The Japanese caption is there: glyph-coloured pixels fill part of its box.
    RectF box = renderTestCaptionBox({frame.width(), frame.height()});
    int glyphs = 0;
    for (int y = static_cast<int>(box.y); y < box.y + box.h; ++y)
        for (int x = static_cast<int>(box.x); x < box.x + box.w; ++x)
            glyphs += near(frame.at(x, y), {1, 0.88f, 0.44f, 1});
    // At least 3% of the box must have the caption's colour: a 200 by 50 box needs more than 300
    // such pixels.
    EXPECT_GT(glyphs, box.w * box.h * 0.03) << "caption pixels: " << glyphs;
}
}  // namespace

TEST(RenderScreenshot, TestSceneShowsEveryRuleAt1280x720) {
    TempDir dir;
    Image frame = captureTestScene({1280, 720}, dir);
    ASSERT_EQ(frame.width(), 1280);
    ASSERT_EQ(frame.height(), 720);
    checkProbes(frame);
    EXPECT_EQ(Renderer::instance().lastFrame().instances, Quillbrook::Mirelight::kRenderTestGemCount);
    EXPECT_EQ(Renderer::instance().lastFrame().instancedBatches, 1);
    Engine::shutdown();
}

TEST(RenderScreenshot, TestSceneShowsEveryRuleAt2400x1080) {
    TempDir dir;
    Image frame = captureTestScene({2400, 1080}, dir);
    ASSERT_EQ(frame.width(), 2400);
    ASSERT_EQ(frame.height(), 1080);
    // The view is then 16 units high, so a unit covers 1080 / 16 = 67.5 pixels here.
    EXPECT_FLOAT_EQ(Camera::main()->orthographicSize(), 8);  // wider than 2:1
    checkProbes(frame);
    Engine::shutdown();
}

TEST(RenderScreenshot, GameBinaryWritesThePngOfTheAskedFrame) {
    TempDir dir;
    const std::string png = (dir.path() / "shot.png").string();
    const std::string report = (dir.path() / "report.json").string();
    const std::string cmd = std::string("SDL_VIDEODRIVER=offscreen SDL_RENDER_DRIVER=opengl ") + MIRELIGHT_BINARY +
                            " --headless --scene TestRender --frames 4 --screenshot " + png +
                            " --screenshot-frame 2 --report " + report + " --data-dir " + dir.str() + " 2>/dev/null";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    SDL_Surface* loaded = IMG_Load(png.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // A PNG may load in another pixel format; RGBA32 gives the four bytes per pixel that the row
    // copy below relies on.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_EQ(s->w, 1280);
    ASSERT_EQ(s->h, 720);
    Image frame(s->w, s->h);
    // Copied row by row because a surface's pitch may be larger than its width times four.
    for (int y = 0; y < s->h; ++y)
        std::memcpy(&frame.data()[y * s->w], static_cast<uint8_t*>(s->pixels) + y * s->pitch, s->w * 4);
    SDL_FreeSurface(s);
    // Camera at the origin, 40 pixels per unit: the probes land where the scene says.
    for (const auto& probe : renderTestProbes()) {
        // Window y grows downwards, hence the minus: world (2, 1) lands on pixel (720, 320).
        int x = static_cast<int>(640 + probe.world.x * 40), y = static_cast<int>(360 - probe.world.y * 40);
        EXPECT_TRUE(near(frame.at(x, y), probe.expected)) << probe.what << ": got " << show(frame.at(x, y));
    }
    std::ifstream in(report);
    nlohmann::json r = nlohmann::json::parse(in);
    EXPECT_TRUE(r["errors"].empty()) << r["errors"].dump();
    EXPECT_TRUE(r["timings"].contains("atlasBakeMs"));
    EXPECT_EQ(r["render"]["driver"], "opengl");
}
