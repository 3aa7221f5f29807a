// The developer overlay: its six lines, its refresh rhythm across a pause,
// and how a player of a test build brings it up (F3, --perf-overlay).
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "Core/GameManager.h"
#include "Game.h"
#include "Tools/PerformanceMeasure.h"
#include "Tools/PerformanceOverlay.h"
#include "engine/core/LaunchOptions.h"
#include "engine/core/Report.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/UIText.h"
#include "support/GameRun.h"
#include "support/HeadlessEngine.h"

using namespace Quillbrook::Mirelight;

namespace {
// The overlay's choice is process-wide: every test starts from "hidden".
class PerformanceOverlayTest : public ::testing::Test {
protected:
    void SetUp() override { PerformanceOverlay::s_visible = false; }
    void TearDown() override { PerformanceOverlay::s_visible = false; }
};
}  // namespace

TEST_F(PerformanceOverlayTest, TextHasSixLinesInItsFormat) {
    const uint64_t MB = 1024 * 1024;
    EXPECT_EQ(PerformanceMeasure::Format(59.94f, 3 * MB + MB / 2 + 1000, 0, MB - 1, 7, 120),
              "FPS: 59.9\nUSED: 3.5 MB\nUNUSED: 0.0 MB\nTOTAL : 1.0 MB\nENEMY : 7\nOBJ : 120");
    // Bytes are cut to whole kilobytes before the megabytes are taken.
    EXPECT_EQ(PerformanceMeasure::Format(0, 1023, 2047, 1024 * 1024 * 1024, 0, 0),
              "FPS: 0.0\nUSED: 0.0 MB\nUNUSED: 0.0 MB\nTOTAL : 1024.0 MB\nENEMY : 0\nOBJ : 0");
}

TEST_F(PerformanceOverlayTest, RefreshesAtOnceThenEveryIntervalAndNotDuringAPause) {
    PerformanceMeasure* pm = nullptr;
    engine::LaunchOptions options;
    options.fps = 30;  // a rate other than the default, to see it measured
    testing_support::HeadlessEngine eng(
        [&](engine::Scene&) {
            auto* o = engine::SceneObject::create("Overlay");
            o->addComponent<engine::UIText>();
            pm = o->addComponent<PerformanceMeasure>();
        },
        options);
    eng.frames(1);
    ASSERT_NE(pm, nullptr);
    // The countdown starts at 0: the first frame refreshes with its own rate.
    EXPECT_EQ(pm->refreshCount, 1);
    EXPECT_EQ(pm->m_tmp->text().rfind("FPS: 30.0\nUSED: ", 0), 0u) << pm->m_tmp->text();
    eng.frames(8);
    EXPECT_EQ(pm->refreshCount, 1);
    eng.frames(2);  // 0.3 s at 30 frames a second, give or take the rounding of the sum
    EXPECT_EQ(pm->refreshCount, 2);

    engine::Time::setTimeScale(0);
    const std::string paused = pm->m_tmp->text();
    eng.frames(60);
    EXPECT_EQ(pm->refreshCount, 2) << "the countdown stands still in a pause";
    EXPECT_EQ(pm->m_tmp->text(), paused);

    engine::Time::setTimeScale(1);
    eng.frames(10);
    EXPECT_EQ(pm->refreshCount, 3);
    // The pause frames would have added 0 / 0: the refresh shows a real rate.
    EXPECT_FLOAT_EQ(pm->_fps, 30.0f);
    EXPECT_EQ(pm->m_tmp->text().rfind("FPS: 30.0\n", 0), 0u) << pm->m_tmp->text();
    engine::Time::setTimeScale(1);
}

TEST_F(PerformanceOverlayTest, HiddenInAPlaySceneUntilF3AndItsLastTextReachesTheReport) {
    testing_support::TempDir scriptDir;
    const std::string script = (scriptDir.path() / "f3.txt").string();
    std::ofstream(script) << "3 key F3 down\n4 key F3 up\n40 key F3 down\n41 key F3 up\n";
    engine::LaunchOptions options;
    options.inputFile = script;
    testing_support::GameRun run("Stage1", options);
    testing_support::quietStage(run.gm());
    auto* text = engine::SceneManager::findComponent<PerformanceMeasure>(true);
    ASSERT_NE(text, nullptr) << "the run manager places the overlay under its canvas";
    engine::SceneObject* panel = engine::SceneManager::findObject("Panel");
    EXPECT_EQ(panel, nullptr) << "hidden by default";

    run.frames(4);  // F3 went down on frame 3
    EXPECT_TRUE(PerformanceOverlay::s_visible);
    EXPECT_TRUE(text->object()->activeInHierarchy());
    run.frames(2);
    EXPECT_NE(text->m_tmp->text().find("\nENEMY : " + std::to_string(run.gm().enemyCount) + "\nOBJ : "),
              std::string::npos)
        << text->m_tmp->text();
    const std::string shown = text->m_tmp->text();
    EXPECT_EQ(engine::Report::build()["perfOverlay"]["text"], shown);

    run.frames(40);  // the second press hides it again
    EXPECT_FALSE(PerformanceOverlay::s_visible);
    EXPECT_FALSE(text->object()->activeInHierarchy());
}

TEST_F(PerformanceOverlayTest, FlagStartsItShown) {
    registerGame();
    const char* argv[] = {"mirelight", "--perf-overlay"};
    engine::LaunchOptions out;
    std::string message;
    ASSERT_TRUE(engine::CommandLine::parse(2, const_cast<char**>(argv), out, &message, nullptr)) << message;
    EXPECT_TRUE(PerformanceOverlay::s_visible);
}
