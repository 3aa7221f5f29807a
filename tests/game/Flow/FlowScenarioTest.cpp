// The way through the game's screens, played by the game itself from the
// command line with the input scripts in tests/game/scripts.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "Core/SaveKeys.h"
#include "engine/storage/SaveStore.h"
#include "support/HeadlessEngine.h"

namespace {
using Quillbrook::Mirelight::SaveKeys::Ending1;
using Quillbrook::Mirelight::SaveKeys::Money;
const std::string kScripts = std::string(MIRELIGHT_SOURCE_DIR) + "/tests/game/scripts/";

// One run of the game on a data folder; its report.
nlohmann::json play(const std::string& dataDir, const std::string& args) {
    static int n = 0;
    const std::string report = dataDir + "-report" + std::to_string(n++) + ".json";
    const std::string cmd = std::string(MIRELIGHT_BINARY) + " --headless " + args + " --report " + report +
                            " --data-dir " + dataDir + " > " + report + ".out 2>&1";
    EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
    std::ifstream r(report);
    return r ? nlohmann::json::parse(r, nullptr, false) : nlohmann::json();
}

// The frame of the first load of a scene at or after a frame; -1 if none.
int loadedAt(const nlohmann::json& report, const std::string& scene, int from = 0) {
    for (const auto& e : report["scenes"])
        if (e["event"] == "load" && e["scene"] == scene && e["frame"].get<int>() >= from) return e["frame"];
    return -1;
}
// The scene loaded next after a frame.
std::string nextLoad(const nlohmann::json& report, int after) {
    for (const auto& e : report["scenes"])
        if (e["event"] == "load" && e["frame"].get<int>() > after) return e["scene"];
    return "";
}
}  // namespace

// Boot screen, title with its live stage, Z, the hub (or, until it exists,
// its stand-in the intro card), a stage run to its result and back; twice
// on one data folder that starts with 500 coins, which every run adds to.
TEST(GameFlowScenario, BootTitleIntroCardRunAndBackKeepTheSavedCoins) {
    testing_support::TempDir dir;
    const std::string data = dir.str() + "/data";
    std::filesystem::create_directories(data);
    {
        engine::SaveStore seed(data + "/save.json");
        seed.save(Money, 500);
    }
    // Frames enough for the fencer to fall and the hub to follow.
    const std::string args = "--player 1 --max-game-time 60 --frames 3000 --input " + kScripts + "boot_to_run.txt";
    int before = 500;
    for (int process = 0; process < 2; ++process) {
        nlohmann::json r = play(data, args);
        ASSERT_TRUE(r.is_object()) << "process " << process;
        // Tap: boot screen to title; the live stage comes beside it.
        EXPECT_EQ(loadedAt(r, "Boot"), 0);
        const int title = loadedAt(r, "Title");
        EXPECT_EQ(title, 21);
        EXPECT_EQ(loadedAt(r, "Stage1"), title + 1);
        const nlohmann::json& t = r["title"];
        EXPECT_EQ(t["moneyLoaded"], before) << "the title loads the balance before anything saves it";
        EXPECT_GT(t["walked"].get<float>(), 5.0f) << "the character behind the menu walks";
        EXPECT_NE(t["playerFirst"], t["playerLast"]);
        EXPECT_EQ(t["resultShown"], false);
        EXPECT_EQ(t["levelUpShown"], false);
        // Z at frame 200: the hub (its first gate), or the intro card standing in for it.
        const std::string afterTitle = nextLoad(r, 200);
        ASSERT_TRUE(afterTitle == "Home" || afterTitle == "ending") << afterTitle;
        EXPECT_EQ(loadedAt(r, afterTitle, 200), 201);
        const int card = loadedAt(r, "ending", 200);
        ASSERT_GT(card, 0);
        EXPECT_EQ(loadedAt(r, "Stage1", card), card + 145) << "2.4 s of intro card";
        const nlohmann::json& shown = r["flow"]["endings"][0];
        EXPECT_EQ(shown["stage"], 1);
        EXPECT_EQ(shown["stageName"], "触手高原");
        EXPECT_FALSE(shown["tip"].get<std::string>().empty());
        // The run to its result and out of it.
        const nlohmann::json& result = r["result"]["history"][0];
        ASSERT_TRUE(result.is_object()) << r.dump(1);
        EXPECT_EQ(result["title"], "lose");
        EXPECT_EQ(result["left"], true);
        // Out of the run: the fencer's defeat event the first time; the second
        // time it has been seen, and skipping seen events is on by default.
        const std::string back = nextLoad(r, loadedAt(r, "Stage1", card));
        EXPECT_EQ(back, process == 0 ? "1_2_n" : "Home");
        // Coins: the saved balance plus what the run earned, kept across processes.
        engine::SaveStore saved(data + "/save.json");
        const int now = saved.load(Money, -1);
        EXPECT_GT(now, before) << "the run earned coins on top of the saved ones";
        EXPECT_EQ(now, r["run"]["Money"].get<int>());
        before = now;
    }
}

TEST(GameFlowScenario, LastVictoryEventLeadsToTheCreditsOnceThenHome) {
    testing_support::TempDir dir;
    const std::string data = dir.str() + "/data";
    const std::string args = "--scene 4_0_n --frames 1100 --input " + kScripts + "event_continue.txt";
    // First time: the stills, the continue screen with the last of them (Z in
    // its first 2 s ignored), the credits, then the hub.
    nlohmann::json r = play(data, args);
    ASSERT_TRUE(r.is_object());
    EXPECT_GE(loadedAt(r, "EventUI"), 80) << "after the stills";
    EXPECT_LE(loadedAt(r, "EventUI"), 83);
    const int credits = loadedAt(r, "ending2");
    EXPECT_GE(credits, 355) << "left 1 s after the Z at frame 300";
    EXPECT_LE(credits, 365);
    const std::string after = nextLoad(r, credits);
    EXPECT_TRUE(after == "Home" || after == "ending") << after;
    EXPECT_NEAR(loadedAt(r, after, credits + 1) - credits, 601, 2) << "10 s of credits";
    EXPECT_TRUE(engine::SaveStore(data + "/save.json").exists(Ending1));
    // Second time: straight to the hub.
    r = play(data, args);
    EXPECT_EQ(loadedAt(r, "ending2"), -1);
    const int left = loadedAt(r, "Home") >= 0 ? loadedAt(r, "Home") : loadedAt(r, "ending");
    EXPECT_GE(left, 355);
    EXPECT_LE(left, 365);
}

namespace {
// A seeded storm of keyboard and pad input (confirms, cancels, the menu key,
// arrows, a stick, lost focus) as an input script: the kind of play that
// once confirmed a gate behind the open options and left the intro card
// waiting on a stopped clock forever.
std::string randomScript(unsigned seed, int frames, const std::string& path) {
    std::mt19937 r(seed);
    auto pick = [&](int n) { return static_cast<int>(r() % static_cast<unsigned>(n)); };
    const char* keys[] = {"Z", "X", "Return", "Space", "Escape", "Backspace", "Left", "Right", "Up", "Down", "W", "S"};
    const char* pads[] = {"A", "B", "Start", "DPadUp", "DPadDown", "DPadLeft", "DPadRight"};
    std::set<std::string> held;
    std::ofstream out(path);
    out << "1 pad connect Storm\n";
    for (int f = 2 + pick(12); f < frames; f += 1 + pick(12)) {
        const int kind = pick(10);
        if (kind < 6) {
            const bool pad = kind >= 4;
            const std::string name = pad ? pads[pick(7)] : keys[pick(12)];
            const std::string id = (pad ? "pad " : "key ") + name;
            const bool down = held.insert(id).second;
            if (!down) held.erase(id);
            out << f << (pad ? " pad button " : " key ") << name << (down ? " down\n" : " up\n");
        } else if (kind < 9) {
            out << f << " axis " << (pick(2) ? "Horizontal " : "Vertical ") << (pick(3) - 1) << "\n";
        } else {
            out << f << " focus lost\n" << f + 1 + pick(20) << " focus gained\n";
            f += 21;
        }
    }
    return path;
}
}  // namespace

TEST(GameFlowScenario, RandomInputNeverLeavesAScreenBetweenTheRunsWaiting) {
    // The longest each screen may stand: the intro card's 2.4 s and the
    // credits' 10 s at 60 frames a second, with a little room.
    const std::map<std::string, int> longest = {{"ending", 150}, {"ending2", 610}};
    testing_support::TempDir dir;
    const int frames = 20000;
    for (unsigned seed = 1; seed <= 8; ++seed) {
        const std::string data = dir.str() + "/data" + std::to_string(seed);
        const std::string script = randomScript(seed, frames, dir.str() + "/storm" + std::to_string(seed) + ".txt");
        nlohmann::json r = play(data, "--scene Home --frames " + std::to_string(frames) + " --input " + script);
        ASSERT_TRUE(r.is_object()) << "seed " << seed;
        std::map<std::string, int> since;
        auto check = [&](const std::string& scene, int from, int to) {
            auto it = longest.find(scene);
            if (it != longest.end()) {
                EXPECT_LE(to - from, it->second) << scene << " from frame " << from << ", seed " << seed;
            }
        };
        for (const auto& e : r["scenes"]) {
            const std::string scene = e["scene"];
            if (e["event"] == "load") since[scene] = e["frame"];
            else if (since.count(scene)) check(scene, since[scene], e["frame"]), since.erase(scene);
        }
        for (const auto& [scene, from] : since) check(scene, from, frames);
    }
}
