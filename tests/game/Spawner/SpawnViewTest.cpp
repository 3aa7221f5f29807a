// Spawn points lie just outside what the camera shows, whatever the screen's
// shape: the 36 x 20 rectangle on 16:9, wider or taller elsewhere.
#include <gtest/gtest.h>

#include <cmath>

#include "Core/GameManager.h"
#include "Run/Player.h"
#include "Spawner/SpawnerBase.h"
#include "engine/core/Application.h"
#include "engine/core/Report.h"
#include "support/GameRun.h"

using namespace Quillbrook::Mirelight;
using testing_support::GameRun;

TEST(GameSpawnView, TheSpawnRectangleIsTheViewPlusTheSameMargin) {
    struct Case {
        engine::Vec2i screen;
        float halfX, halfY;
    };
    const Case cases[] = {
        {{1280, 720}, 18, 10},                        // 16:9: the 36 x 20 rectangle, as it always was
        {{1920, 1080}, 18, 10},                       // any 16:9 size alike
        {{1081, 2401}, 18, 16.0f * 2401 / 1081 + 1},  // an upright phone sees 32 wide, 71 high
        {{2560, 1080}, 8.0f * 2560 / 1080 + 2, 9},    // 21:9 sees 16 high and more than 36 across
        {{1024, 768}, 18, 13},                        // 4:3
    };
    GameRun run("Stage1");
    for (const Case& c : cases) {
        engine::Application::setScreenSize(c.screen);
        run.frames(1);  // the camera takes the new shape
        const engine::Vec2 h = SpawnerBase::SpawnHalfExtents();
        EXPECT_NEAR(h.x, c.halfX, 1e-3f) << c.screen.x << "x" << c.screen.y;
        EXPECT_NEAR(h.y, c.halfY, 1e-3f) << c.screen.x << "x" << c.screen.y;
    }
}

TEST(GameSpawnView, NoEnemyComesIntoPlainSightOnAnUprightPhone) {
    engine::LaunchOptions o;
    o.window = {1081, 2401};
    GameRun run("Stage1", o);
    run.gm().player->isInvinsible = true;
    run.frames(60 * 40);  // waves, a group event and a middle boss
    const nlohmann::json s = engine::Report::build()["spawner"];
    EXPECT_GT(s["placed"].get<int>(), 50);
    EXPECT_EQ(s["placedInView"], 0);
}
