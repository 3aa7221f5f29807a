// A second engine start inside one process must be a fresh start: whatever the
// previous run left behind (the physics world, the game's statics, caches)
// may not change what the next run does.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Core/GameManager.h"
#include "Game.h"
#include "Items/StartItemGiver.h"
#include "Prefabs/Layers.h"
#include "Run/Player.h"
#include "Tools/PerformanceOverlay.h"
#include "engine/core/Engine.h"
#include "engine/core/LaunchOptions.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "support/GameBinary.h"
#include "support/GameRun.h"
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
    const std::vector<std::string> args = {"--headless",
                                           "--scene",
                                           "Stage1",
                                           "--stage",
                                           "0",
                                           "--player",
                                           "0",
                                           "--frames",
                                           "12000",
                                           "--max-game-time",
                                           "90",
                                           "--input",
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

// What one run's flags, the game's layer table and the game's statics set
// is gone at the next start; the flags of that start are in force.
TEST(GameRestart, NothingOfOneRunReachesTheNext) {
    using namespace Quillbrook::Mirelight;
    {
        engine::LaunchOptions o;
        o.gameFlags = {{"--lang", "en"}, {"--invincible", ""}, {"--give", "5"}, {"--perf-overlay", ""}};
        testing_support::GameRun run("Stage1", o);
        EXPECT_EQ(GameManager::laungage, 1);
        EXPECT_TRUE(Player::s_forceInvincible);
        EXPECT_EQ(StartItemGiver::s_giveItems, std::vector<int>{5});
        EXPECT_TRUE(PerformanceOverlay::s_visible);
        EXPECT_FALSE(engine::PhysicsWorld::instance().layersCollide(Layers::Enemy, Layers::Bullet + 1));
        GameManager::Money = 900;
        GameManager::isTitleMode = true;
        run.frames(30);
    }
    {
        testing_support::GameRun run("Stage1");
        EXPECT_EQ(GameManager::laungage, 0);
        EXPECT_FALSE(Player::s_forceInvincible);
        EXPECT_TRUE(StartItemGiver::s_giveItems.empty());
        EXPECT_FALSE(PerformanceOverlay::s_visible);
        EXPECT_FALSE(GameManager::isTitleMode);
        EXPECT_EQ(GameManager::Money, 0) << "the balance is what this run loads, not what the last one left";
    }
    testing_support::HeadlessEngine engineAlone([](engine::Scene&) {});
    EXPECT_TRUE(engine::PhysicsWorld::instance().layersCollide(Layers::Enemy, Layers::Bullet + 1))
        << "an engine start without the game has the engine's own layer table";
}
