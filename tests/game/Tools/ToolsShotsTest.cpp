// Pictures of the performance overlay over a crowded stage, for a person to
// look at. Runs only when MIRELIGHT_TOOLS_SHOTS names a folder.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "Core/GameManager.h"
#include "Core/PoolManager.h"
#include "Field/Enemy.h"
#include "Tools/PerformanceOverlay.h"
#include "engine/core/Random.h"
#include "engine/render/Renderer.h"
#include "support/GameRun.h"

using namespace Quillbrook::Mirelight;

TEST(GameToolsShots, OverlayOverACrowd) {
    const char* dir = std::getenv("MIRELIGHT_TOOLS_SHOTS");
    if (!dir || !*dir) GTEST_SKIP() << "set MIRELIGHT_TOOLS_SHOTS to a folder to take the pictures";
    engine::LaunchOptions o;
    o.screenshot = std::string(dir) + "/unused.png";
    o.screenshotFrame = 1 << 30;
    PerformanceOverlay::s_visible = true;
    testing_support::GameRun run("Stage1", o);
    GameManager& gm = run.gm();
    testing_support::quietStage(gm);
    // A crowd of 800 closing in from a ring around the character.
    const engine::Vec3 p = gm.player->transform().position();
    for (int i = 0; i < 800; ++i) {
        Enemy* e = gm.pool->GetEnemy();
        e->Init(i % 3);
        const float a = engine::Random::range(0.0f, 6.2831853f), r = engine::Random::range(3.0f, 16.0f);
        e->transform().setPosition({p.x + r * std::cos(a), p.y + r * std::sin(a), 0});
    }
    run.frames(240);
    auto& renderer = engine::Renderer::instance();
    renderer.captureNextFrame();
    run.frames(1);
    std::string error;
    EXPECT_TRUE(engine::Renderer::savePng(renderer.capturedFrame(), std::string(dir) + "/overlay_crowd.png", &error))
        << error;
    PerformanceOverlay::s_visible = false;
}
