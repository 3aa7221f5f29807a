// Lost runs that end in the event of the character who played, played by
// the game itself from the command line with the input scripts in
// tests/game/scripts (the won run's event and the gallery on its save are
// part of the stage's own win scenario).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Core/GameManager.h"
#include "Core/PoolManager.h"
#include "Core/SaveKeys.h"
#include "Data/EnemyData.h"
#include "Field/Enemy.h"
#include "Run/Player.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "support/GameRun.h"
#include "support/ScriptRecorder.h"

using namespace Quillbrook::Mirelight;
using testing_support::GameRun;

namespace {
const std::string kScripts = std::string(MIRELIGHT_SOURCE_DIR) + "/tests/game/scripts/";

// One run of the game in a fresh process on a fresh data folder: its report
// and the save it leaves.
struct Played {
    nlohmann::json report, save;
};
Played play(const std::string& args) {
    testing_support::TempDir dir;
    const std::string report = dir.str() + "/report.json";
    const std::string cmd = std::string(MIRELIGHT_BINARY) + " --headless " + args + " --report " + report +
                            " --data-dir " + dir.str() + "/data > " + dir.str() + "/out.txt 2>&1";
    EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
    Played p;
    std::ifstream r(report), s(dir.str() + "/data/save.json");
    if (r) p.report = nlohmann::json::parse(r, nullptr, false);
    if (s) p.save = nlohmann::json::parse(s, nullptr, false);
    return p;
}

// The scenes loaded after the stage, in order.
std::vector<std::string> loadsAfterTheRun(const nlohmann::json& report) {
    std::vector<std::string> out;
    bool run = false;
    for (const auto& e : report["scenes"]) {
        if (e["event"] != "load") continue;
        if (run) out.push_back(e["scene"]);
        run = run || e["scene"] == "Stage1";
    }
    return out;
}

bool savedTrue(const nlohmann::json& save, const std::string& key) {
    return save.is_object() && save["values"].contains(key) && save["values"][key]["v"] == true;
}

// The character stands its ground: a crowd that closes in from every side
// wears down any build of the first minutes, while a character that walks
// after enemies gathers their gems so fast that it may win the stage.
class StandRecorder : public testing_support::ScriptRecorder {
protected:
    std::optional<engine::Vec2> steer(int64_t) override { return engine::Vec2{}; }
};

// Records a run of stage 0 lost by a character that stands in the crowd.
void recordStandingLoss(int player, const char* name) {
    StandRecorder rec;
    {
        GameRun run("Stage1", {}, player, 0);
        engine::Engine::addSystem(&rec);
        int f = 0;
        for (; f < 20000 && GameManager::instance && GameManager::instance->health >= 0; ++f) run.frames(1);
        engine::Engine::removeSystem(&rec);
        ASSERT_LT(f, 20000) << name << " never fell";
        // Z goes on after the fall: the result panel, the stills, the continue screen.
        rec.tapsUntil(engine::Time::frameCount() + 1, f + 1200);
    }
    std::ofstream out(kScripts + "stage0_lose_stand" + std::to_string(player) + ".txt");
    out << "# Stage 0 lost by character " << player << ", " << name
        << " (recorded by\n"
           "# GameEventScenario.Record*): the character stands where it starts until\n"
           "# it falls; Z every 20 frames picks\n"
           "# offers and, after the fall, leaves the result panel, turns the event's\n"
           "# stills and leaves its continue screen.\n"
           "#   mirelight --headless --scene Stage1 --stage 0 --player "
        << player << " --input stage0_lose_stand" << player << ".txt\n";
    for (auto& l : rec.lines) out << l << "\n";
}
}  // namespace

// Re-record the standing scripts after the field's balance changed, each alone
// (the first run of a process is the one the game's own start-up replays):
// MIRELIGHT_RECORD_SCRIPTS=1 ./mirelight_tests --gtest_filter=GameEventScenario.RecordStage0LostByTheHero
TEST(GameEventScenario, RecordStage0LostByTheHero) {
    if (!std::getenv("MIRELIGHT_RECORD_SCRIPTS")) GTEST_SKIP() << "set MIRELIGHT_RECORD_SCRIPTS=1 to record";
    recordStandingLoss(0, "the hero");
}

TEST(GameEventScenario, RecordStage0LostByThePotato) {
    if (!std::getenv("MIRELIGHT_RECORD_SCRIPTS")) GTEST_SKIP() << "set MIRELIGHT_RECORD_SCRIPTS=1 to record";
    recordStandingLoss(2, "the potato knight");
}

// A lost run leads to the event of the character that played it, counted from 1.
TEST(GameEventScenario, Stage0LostPlaysTheEventOfThePlayedCharacter) {
    struct Case {
        int player, frames;
        const char* event;
    } cases[] = {{0, 4000, "1_1_n"}, {2, 9700, "1_3_n"}};
    for (const Case& c : cases) {
        const std::string n = std::to_string(c.player);
        Played p = play("--scene Stage1 --stage 0 --player " + n + " --frames " + std::to_string(c.frames) +
                        " --input " + kScripts + "stage0_lose_stand" + n + ".txt");
        ASSERT_TRUE(p.report.is_object()) << c.event;
        EXPECT_EQ(p.report["result"]["history"][0]["title"], "lose") << c.event;
        const std::vector<std::string> after = loadsAfterTheRun(p.report);
        ASSERT_GE(after.size(), 3u) << p.report["scenes"].dump();
        EXPECT_EQ(std::vector<std::string>(after.begin(), after.begin() + 3),
                  (std::vector<std::string>{c.event, "EventUI", "Home"}));
        EXPECT_TRUE(savedTrue(p.save, c.event));
        EXPECT_FALSE(savedTrue(p.save, SaveKeys::Cleared(0)));
    }
}
