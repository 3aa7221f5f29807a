// A second engine start inside one process must be a fresh start: whatever the
// previous run left behind (the physics world, the game's statics, caches)
// may not change what the next run does.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Game.h"
#include "engine/core/Engine.h"
#include "engine/core/LaunchOptions.h"
#include "engine/core/Log.h"
#include "support/GameBinary.h"
#include "support/HeadlessEngine.h"

namespace {
const std::string kScripts = std::string(MIRELIGHT_SOURCE_DIR) + "/tests/game/scripts/";

// Runs the game in this process the way main() does: the flags go through
// the command-line parser. Returns the report without its wall-clock timings.
nlohmann::json playInProcess(std::vector<std::string> args) {
    Quillbrook::Mirelight::registerGame();
    testing_support::TempDir dir;
    const std::string report = dir.str() + "/report.json";
    args.insert(args.begin(), "mirelight");
    args.insert(args.end(), {"--report", report, "--data-dir", dir.str() + "/data"});
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    engine::LaunchOptions options;
    std::string error;
    bool help = false;
    EXPECT_TRUE(engine::CommandLine::parse(static_cast<int>(argv.size()), argv.data(), options, &error, &help))
        << error;
    engine::Log::setEcho(false);
    bool started = engine::Engine::start(options, &error);
    EXPECT_TRUE(started) << error;
    if (started) {
        while (engine::Engine::running()) engine::Engine::runFrame();
        engine::Engine::shutdown();
    }
    engine::Log::setEcho(true);
    std::ifstream in(report);
    nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (j.is_object()) j.erase("timings");
    return j;
}

// The same run in a process of its own.
nlohmann::json playInFreshProcess(const std::vector<std::string>& args) {
    testing_support::TempDir dir;
    std::string cmd;
    for (const auto& a : args) cmd += " " + a;
    cmd += " --report " + dir.str() + "/report.json --data-dir " + dir.str() + "/data >/dev/null 2>&1";
    EXPECT_EQ(testing_support::runGameBinary(cmd), 0) << cmd;
    std::ifstream in(dir.str() + "/report.json");
    nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (j.is_object()) j.erase("timings");
    return j;
}
}  // namespace

TEST(GameRestart, TheWinScriptPlaysTheSameThreeTimesInOneProcessAsInAFreshOne) {
    const std::vector<std::string> args = {"--headless",   "--scene", "Stage1",
                                           "--stage",      "0",       "--player",
                                           "0",            "--frames", "12000",
                                           "--max-game-time", "60",   "--input",
                                           kScripts + "stage0_win.txt"};
    nlohmann::json first = playInProcess(args);
    ASSERT_TRUE(first.is_object());
    ASSERT_EQ(first["result"]["history"][0]["title"], "win") << first.dump(1);
    for (int again = 2; again <= 3; ++again) {
        nlohmann::json next = playInProcess(args);
        // The difference, not two whole reports, when a run strays.
        EXPECT_EQ(nlohmann::json::diff(first, next).dump(1), "[]") << "run " << again << " differs from the first";
    }
    EXPECT_EQ(nlohmann::json::diff(first, playInFreshProcess(args)).dump(1), "[]") << "a fresh process differs";
}
