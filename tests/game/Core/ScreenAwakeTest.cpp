// The screen is kept awake while a stage run is live, and only then.
#include <gtest/gtest.h>

#include <vector>

#include "Core/GameManager.h"
#include "Core/ScreenAwakeScript.h"
#include "Run/Result.h"
#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "support/GameRun.h"

using namespace Quillbrook::Mirelight;
using testing_support::GameRun;

namespace {
// What the platform was told, in order.
struct AwakeCalls {
    std::vector<bool> told;
    AwakeCalls() {
        engine::Application::setKeepScreenOnHandler([this](bool on) { told.push_back(on); });
    }
    ~AwakeCalls() { engine::Application::setKeepScreenOnHandler({}); }
};
}  // namespace

TEST(GameScreenAwake, ALiveRunHoldsTheScreenUntilItsResultShows) {
    AwakeCalls calls;
    {
        GameRun run("Stage1");
        testing_support::quietStage(run.gm());
        run.frames(2);
        EXPECT_TRUE(engine::Application::keepScreenOn());
        // The level-up window or the options stop the clock, not the run.
        run.gm().Stop();
        run.frames(2);
        EXPECT_TRUE(engine::Application::keepScreenOn());
        run.gm().uiResult->object()->setActive(true);
        run.frames(1);
        EXPECT_FALSE(engine::Application::keepScreenOn()) << "the run is over once its result shows";
        EXPECT_EQ(calls.told, (std::vector<bool>{true, false})) << "told once per change";
    }
    EXPECT_FALSE(engine::Application::keepScreenOn());
}

TEST(GameScreenAwake, TheTitleAndTheCampLetTheScreenSleep) {
    for (const char* scene : {"Title", "Home"}) {
        AwakeCalls calls;
        GameRun run(scene);
        run.frames(5);
        ASSERT_NE(GameManager::instance, nullptr) << scene;
        EXPECT_FALSE(ScreenAwakeScript::RunIsLive(GameManager::instance)) << scene;
        EXPECT_FALSE(engine::Application::keepScreenOn()) << scene;
        EXPECT_TRUE(calls.told.empty()) << scene;
    }
}
