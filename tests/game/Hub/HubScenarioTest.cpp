// The camp played by the game itself, headless, with the input scripts in
// tests/game/scripts: the shop, a character switch and a stage start; a
// locked gate and the same gate opened; a run that unlocks a character.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "support/HeadlessEngine.h"

namespace {
const std::string kScripts = std::string(MIRELIGHT_SOURCE_DIR) + "/tests/game/scripts/";

struct Played {
    nlohmann::json report, save, settings;
};

// One run of the game in a fresh process, on a data folder that starts with
// the given save values (the save file's "values" object).
Played play(const std::string& args, const std::string& script, int frames, const nlohmann::json& saved) {
    testing_support::TempDir dir;
    const std::string data = dir.str() + "/data";
    std::filesystem::create_directories(data);
    std::ofstream(data + "/save.json") << nlohmann::json{{"version", 1}, {"values", saved}}.dump();
    const std::string report = dir.str() + "/report.json";
    const std::string cmd = std::string(MIRELIGHT_BINARY) + " --headless " + args + " --frames " +
                            std::to_string(frames) + " --input " + kScripts + script + " --report " + report +
                            " --data-dir " + data + " > " + dir.str() + "/out.txt 2>&1";
    EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
    Played p;
    std::ifstream r(report), s(data + "/save.json"), t(data + "/settings.json");
    if (r) p.report = nlohmann::json::parse(r, nullptr, false);
    if (s) p.save = nlohmann::json::parse(s, nullptr, false);
    if (t) p.settings = nlohmann::json::parse(t, nullptr, false);
    return p;
}

nlohmann::json savedInt(int v) { return {{"t", "int"}, {"v", v}}; }
int loaded(const nlohmann::json& save, const std::string& key) {
    return save.is_object() && save["values"].contains(key) ? save["values"][key]["v"].get<int>() : -1;
}
}  // namespace

TEST(HubScenario, ShopThenAnotherCharacterThenTheFirstStageWithTheUpgrade) {
    Played p = play("--scene Home", "hub_shop_switch_stage.txt", 900, {{"money", savedInt(2000)}});
    const nlohmann::json& hub = p.report["hub"];
    ASSERT_TRUE(hub.is_object()) << p.report.dump(1);
    // Two levels of the first upgrade (Swift Boots, 150 a level): 150, then 375.
    const nlohmann::json& boots = hub["shop"]["rows"][0];
    EXPECT_EQ(boots["itemId"], 3);
    EXPECT_EQ(boots["count"], 2);
    EXPECT_EQ(boots["price"], 600) << "the third level's price";
    EXPECT_EQ(hub["money"], 2000 - 150 - 375);
    EXPECT_EQ(hub["shop"]["open"], false) << "X closed it";
    EXPECT_EQ(hub["pickers"][1]["switches"], 1);
    EXPECT_EQ(hub["entrances"][0]["started"], true);
    EXPECT_EQ(loaded(p.save, "b_3"), 2);
    EXPECT_EQ(loaded(p.save, "money"), 1475);

    // In the stage: the fencer, with the two bought levels in the run status.
    const nlohmann::json& run = p.report["run"];
    EXPECT_EQ(run["scene"], "Stage1");
    EXPECT_EQ(run["playerId"], 1);
    EXPECT_EQ(run["StageId"], 0);
    EXPECT_EQ(run["status"]["moveSpeed"], 100 + 2 * 10 + 30) << "base, two bought levels, the fencer";
    EXPECT_EQ(run["status"]["health"], 70);
}

TEST(HubScenario, TheSecondGateRefusesUntilTheFirstStageWasCleared) {
    Played locked = play("--scene Home", "hub_second_gate.txt", 200, nlohmann::json::object());
    const nlohmann::json& gate = locked.report["hub"]["entrances"][1];
    EXPECT_EQ(gate["unlocked"], false);
    EXPECT_EQ(gate["misses"], 3) << "one miss for each press";
    EXPECT_EQ(gate["started"], false);
    EXPECT_EQ(locked.report["scenes"].back()["scene"], "Home") << "no scene change";

    // Long enough for the stage's 2.4 s intro card after the gate.
    Played open = play("--scene Home", "hub_second_gate.txt", 400, {{"c_0", {{"t", "bool"}, {"v", true}}}});
    EXPECT_EQ(open.report["hub"]["entrances"][1]["unlocked"], true);
    EXPECT_EQ(open.report["hub"]["entrances"][1]["misses"], 0);
    EXPECT_EQ(open.report["run"]["scene"], "Stage1");
    EXPECT_EQ(open.report["run"]["StageId"], 1);
}

TEST(HubScenario, TwentyKillsUnlockThePotatoWhoseFigureWaitsInTheNextCamp) {
    // The hero standing still (stage0_lose.txt) lives past the twentieth kill
    // long enough for the notice to go after its five seconds.
    Played seen = play("--scene Stage1 --stage 0 --player 0 --max-game-time 60", "stage0_lose.txt", 1300,
                       nlohmann::json::object());
    const nlohmann::json& shown = seen.report["achievements"];
    ASSERT_TRUE(shown.is_object()) << seen.report.dump(1);
    ASSERT_EQ(shown["notices"].size(), 1u);
    const nlohmann::json& n = shown["notices"][0];
    EXPECT_EQ(n["name"], "UnlockPotato");
    EXPECT_EQ(n["scene"], "Stage1");
    ASSERT_TRUE(n["hiddenFrame"].is_number()) << n.dump();
    EXPECT_EQ(n["hiddenFrame"].get<int>() - n["frame"].get<int>(), 300) << "five seconds at 60 frames a second";

    // The fencer standing (but for one step into its gems) until the run is
    // lost, then Z leaves the result panel, turns the defeat's event and
    // leaves its continue screen: the camp follows.
    Played p = play("--scene Stage1 --stage 0 --player 1 --max-game-time 60", "stage0_lose.txt", 2600,
                    nlohmann::json::object());
    const nlohmann::json& a = p.report["achievements"];
    ASSERT_TRUE(a.is_object()) << p.report.dump(1);
    EXPECT_EQ(a["UnlockPotato"], 1);
    EXPECT_EQ(a["UnlockBean"], 0);
    ASSERT_EQ(a["notices"].size(), 1u);
    EXPECT_EQ(a["notices"][0]["name"], "UnlockPotato");
    EXPECT_EQ(p.settings["values"]["UnlockPotato"], 1);

    EXPECT_EQ(p.report["scenes"].back()["scene"], "Home");
    EXPECT_EQ(p.report["hub"]["pickers"][2]["shown"], true) << "the potato's picker stands in the camp";
    EXPECT_EQ(p.report["hub"]["pickers"][3]["shown"], false);
}

TEST(HubScenario, ConfirmsInTheOptionsOverAGateLeaveTheGateShutUntilTheyClose) {
    Played p = play("--scene Home", "hub_gate_options.txt", 520, nlohmann::json::object());
    const nlohmann::json& scenes = p.report["scenes"];
    ASSERT_TRUE(scenes.is_array()) << p.report.dump(1);
    int card = -1, stage = -1;
    for (const auto& e : scenes) {
        if (e["event"] != "load") continue;
        if (e["scene"] == "ending" && card < 0) card = e["frame"].get<int>();
        if (e["scene"] == "Stage1" && stage < 0) stage = e["frame"].get<int>();
    }
    EXPECT_GE(card, 320) << "no confirm while the options were open took the gate";
    EXPECT_LE(card, 323);
    EXPECT_NEAR(stage - card, 145, 2) << "the intro card's 2.4 s, then the stage";
}
