// The options window played in the game itself: a scripted run changes the
// options, and a second process on the same data folder starts with them.
#include <gtest/gtest.h>

#include <string>

#include "support/GameProcess.h"

using testing_support::GameProcess;

namespace {
const std::string kScript = std::string(MIRELIGHT_SOURCE_DIR) + "/tests/game/scripts/options_window.txt";

// Finds a row of the report by its name. The function returns a reference, so the value for a name
// that is not found is static and outlives the call.
const nlohmann::json& rowNamed(const nlohmann::json& options, const std::string& name) {
    for (const auto& r : options["rows"])
        if (r["name"] == name) return r;
    static const nlohmann::json none;
    return none;
}
}  // namespace

// One input script serves two runs: stopped after 100 frames it leaves the window open, and after
// 260 it has closed it. The first run gets a data folder of its own, so nothing it may save can
// reach the second.
TEST(GameOptionsScenario, EscapePausesTheRunTheOptionsChangeAndASecondStartKeepsThem) {
    testing_support::TempDir dir;
    const std::string data = dir.str() + "/data";
    const std::string common = " --scene Stage1 --stage 0 --seed 3 --input " + kScript;

    // Still open at the end of this one: the run is paused.
    GameProcess open = GameProcess::run(dir.str() + "/other", "--frames 100" + common, dir.str());
    const auto& o1 = open.report["options"];
    EXPECT_EQ(o1["shown"], true);
    EXPECT_EQ(o1["paused"], true);
    EXPECT_EQ(o1["cursor"], 1) << "on Bgm";
    EXPECT_EQ(open.report["run"]["timeScale"], 0);
    // The options pause only stops time; isLive stays true, unlike during a level-up.
    EXPECT_EQ(open.report["run"]["isLive"], true);

    GameProcess played = GameProcess::run(data, "--frames 260" + common, dir.str());
    const auto& o2 = played.report["options"];
    EXPECT_EQ(o2["shown"], false);
    EXPECT_EQ(played.report["run"]["timeScale"], 1) << "closing resumes the run";
    EXPECT_GT(played.report["run"]["gameTime"].get<double>(), 1.0);
    // The value shown in the row and the one in the mixer are checked separately, since a row
    // could change without the setting taking effect.
    EXPECT_EQ(rowNamed(o2, "Bgm")["value"], -15);
    EXPECT_EQ(rowNamed(o2, "FPS")["value"], "30");
    EXPECT_EQ(rowNamed(o2, "Language")["value"], "English");
    EXPECT_EQ(o2["mixer"]["Bgm"], -15);
    EXPECT_EQ(o2["mixer"]["Master"], -5);
    EXPECT_EQ(o2["targetFps"], 30);
    EXPECT_EQ(o2["laungage"], "en");
    EXPECT_TRUE(played.report["errors"].empty()) << played.report["errors"];

    // The same data folder but no input script, so these values can only come from what the
    // previous process saved.
    GameProcess again = GameProcess::run(data, "--frames 30 --scene Stage1", dir.str());
    const auto& o3 = again.report["options"];
    EXPECT_EQ(o3["mixer"]["Bgm"], -15);
    EXPECT_EQ(o3["mixer"]["Se"], -5);
    EXPECT_EQ(o3["targetFps"], 30);
    EXPECT_EQ(o3["laungage"], "en");
    EXPECT_EQ(rowNamed(o3, "Bgm")["value"], -15) << "the rows show what was saved";
    EXPECT_EQ(rowNamed(o3, "Language")["value"], "English");
}
