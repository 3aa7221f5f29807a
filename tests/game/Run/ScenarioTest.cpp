// Whole stage runs from the first frame to the result panel, driven by the
// input scripts in tests/game/scripts (replayed exactly: a run is
// reproducible from its seed and its input).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "Core/GameManager.h"
#include "Core/PoolManager.h"
#include "Core/SaveKeys.h"
#include "Data/EnemyData.h"
#include "Events/EventVeiwerScript.h"
#include "Field/Enemy.h"
#include "Items/LevelUp.h"
#include "Items/RouletteScript.h"
#include "Run/BossEffectScript.h"
#include "Run/Player.h"
#include "Run/Result.h"
#include "Scenes/Run/Stage1Scene.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/storage/SaveStore.h"
#include "engine/ui/UIButton.h"
#include "support/GameRun.h"
#include "support/InputFeed.h"
#include "support/ScriptRecorder.h"

using namespace Quillbrook::Mirelight;
using testing_support::GameRun;

namespace {
const std::string kScripts = std::string(MIRELIGHT_SOURCE_DIR) + "/tests/game/scripts/";
// The won run's stage length (--max-game-time): long enough for the
// recorder's character to grow strong enough for the boss.
constexpr float kStageSeconds = 90;

// Plays stage 0 in the game itself, headless, with a script, and returns the
// run report and the save file. A fresh process: a run is reproducible from
// its seed and its input, from the first frame on.
struct Played {
    nlohmann::json report, save;
};
Played play(const std::string& script, int playerId, int frames, int stageSeconds) {
    testing_support::TempDir dir;
    const std::string report = dir.str() + "/report.json";
    const std::string cmd = std::string(MIRELIGHT_BINARY) + " --headless --scene Stage1 --stage 0 --player " +
                            std::to_string(playerId) + " --frames " + std::to_string(frames) + " --max-game-time " +
                            std::to_string(stageSeconds) + " --input " + kScripts + script + " --report " + report +
                            " --data-dir " + dir.str() + "/data > " + dir.str() + "/out.txt 2>&1";
    EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
    Played p;
    std::ifstream r(report), s(dir.str() + "/data/save.json");
    if (r) p.report = nlohmann::json::parse(r, nullptr, false);
    if (s) p.save = nlohmann::json::parse(s, nullptr, false);
    return p;
}

bool savedTrue(const nlohmann::json& save, const std::string& key) {
    if (!save.is_object() || !save.contains("values") || !save["values"].contains(key)) return false;
    return save["values"][key]["v"] == true;
}

// Steers the character for a recording: to the nearest chest box when one
// lies on the field, else away from the crowd with a slow circling drift.
class WinRecorder : public testing_support::ScriptRecorder {
protected:
    std::optional<engine::Vec2> steer(int64_t f) override {
        GameManager* gm = GameManager::instance;
        if (!gm || !gm->player || !gm->pool) return std::nullopt;
        engine::Vec3 p3 = gm->player->transform().position();
        engine::Vec2 p{p3.x, p3.y}, dir{};
        float best = 1e9f;
        if (gm->pool->pools.size() > 9)
            for (auto* chest : gm->pool->pools[9]) {
                if (!chest->activeSelf()) continue;
                engine::Vec3 c = chest->transform().position();
                float d = std::hypot(c.x - p.x, c.y - p.y);
                if (d < best) best = d, dir = {c.x - p.x, c.y - p.y};
            }
        if (best > 1e8f) {
            // A middle boss is circled at weapon range until it falls.
            for (Enemy* e : gm->pool->enemyLoop) {
                if (!e->object()->activeSelf() || !e->isLive || !e->m_enemyData || !e->m_enemyData->isBig) continue;
                engine::Vec3 q = e->transform().position();
                engine::Vec2 d{q.x - p.x, q.y - p.y};
                float l = std::hypot(d.x, d.y);
                float in = l > 3.5f ? 1.0f : l < 2.0f ? -1.0f : 0.0f;
                dir = {d.x / l * in - d.y / l * 0.8f, d.y / l * in + d.x / l * 0.8f};
                best = 0;
                break;
            }
        }
        if (best > 1e8f) {
            engine::Vec2 away{};
            for (Enemy* e : gm->pool->enemyLoop) {
                if (!e->object()->activeSelf() || !e->isLive) continue;
                engine::Vec3 q = e->transform().position();
                engine::Vec2 d{p.x - q.x, p.y - q.y};
                float l2 = d.x * d.x + d.y * d.y;
                if (l2 < 49) away = {away.x + d.x / (l2 + 0.1f), away.y + d.y / (l2 + 0.1f)};
            }
            float a = static_cast<float>(f) * 6.2831853f / 900.0f;
            dir = {away.x * 3 + std::cos(a) * 0.4f, away.y * 3 + std::sin(a) * 0.4f};
        }
        return dir;
    }
};
}  // namespace

// Re-records stage0_win.txt after the field's balance changed:
// MIRELIGHT_RECORD_SCRIPTS=1 ./mirelight_tests --gtest_filter=GameScenario.Record*
TEST(GameScenario, RecordStage0Win) {
    if (!std::getenv("MIRELIGHT_RECORD_SCRIPTS")) GTEST_SKIP() << "set MIRELIGHT_RECORD_SCRIPTS=1 to record";
    WinRecorder rec;
    {
        engine::LaunchOptions o;
        o.gameFlags.emplace_back("--max-game-time", std::to_string(static_cast<int>(kStageSeconds)));
        GameRun run("Stage1", o, 0, 0);
        engine::Engine::addSystem(&rec);
        bool shown = false;
        nlohmann::json last;
        for (int f = 0; f < 12000; ++f) {
            run.frames(1);
            Result* result = GameManager::instance->uiResult;
            shown = shown || result->reportState()["shown"] == true;
            last = result->reportState()["last"];
            if (shown && last.is_object() && last["left"] == true) break;
        }
        engine::Engine::removeSystem(&rec);
        // A recording that did not win is no script for the winning run.
        ASSERT_TRUE(last.is_object());
        ASSERT_EQ(last["title"], "win") << last.dump() << " at frame " << engine::Time::frameCount();
        // Z goes on to the end of the script, so a run that ends a little
        // later than the recorded one still leaves its result panel.
        rec.tapsUntil(engine::Time::frameCount() + 1, 12000);
    }
    std::ofstream out(kScripts + "stage0_win.txt");
    out << "# Stage 0 won by character 0 with --max-game-time 90 (recorded by\n"
           "# GameScenario.RecordStage0Win): the character keeps away from the crowd,\n"
           "# walks onto every chest box, and taps Z every 20 frames, which picks the\n"
           "# offer under the cursor, stops and closes the roulette and leaves the\n"
           "# result panel.\n";
    for (auto& l : rec.lines) out << l << "\n";
}

TEST(GameScenario, Stage0WonThroughTheWindowsTheRouletteAndTheBoss) {
    Played p = play("stage0_win.txt", 0, 12000, static_cast<int>(kStageSeconds));
    // The run after it may end too; the first one is the script's.
    const nlohmann::json& last = p.report["result"]["history"][0];
    ASSERT_TRUE(last.is_object()) << p.report.dump(1);
    EXPECT_GE(last["levelUps"].get<int>(), 3) << "levels gained through the window";
    EXPECT_GE(last["roulettes"]["opened"].get<int>(), 1);
    EXPECT_EQ(last["roulettes"]["closed"], last["roulettes"]["opened"]);
    EXPECT_EQ(last["bossCutIns"], 1) << "the boss introduction played once";
    EXPECT_EQ(last["title"], "win");
    EXPECT_EQ(last["isVictory"], true);
    EXPECT_EQ(last["left"], true) << "Z left the result panel";
    EXPECT_TRUE(savedTrue(p.save, SaveKeys::Cleared(0))) << p.save.dump();

    // Out of the run: the victory's event, its continue screen with the last
    // still, the camp; the event is marked seen.
    std::vector<std::string> after;
    bool ran = false;
    for (const auto& e : p.report["scenes"]) {
        if (e["event"] != "load") continue;
        if (ran) after.push_back(e["scene"]);
        ran = ran || e["scene"] == "Stage1";
    }
    ASSERT_GE(after.size(), 3u) << p.report["scenes"].dump();
    EXPECT_EQ(std::vector<std::string>(after.begin(), after.begin() + 3),
              (std::vector<std::string>{"1_0_n", "EventUI", "Home"}));
    EXPECT_TRUE(savedTrue(p.save, "1_0_n"));
    EXPECT_TRUE(p.report["errors"].empty()) << p.report["errors"].dump();

    // The gallery on that save, with 300 coins: the event is the only open
    // entry; another one is bought for all of them and shown; cancel goes home.
    GameRun run("TestEmpty");
    testing_support::InputFeed feed;
    auto& store = engine::SaveStore::global();
    for (const auto& [key, value] : p.save["values"].items())
        if (value["v"] == true) store.save(key, true);
    store.save(SaveKeys::Money, 300);
    GameManager::LoadMoney();
    engine::SceneManager::loadScene("EventViewerUI");
    run.frames(1);
    auto* gallery = engine::SceneManager::findComponent<EventVeiwerScript>(true);
    ASSERT_NE(gallery, nullptr);
    ASSERT_EQ(gallery->Entries().size(), 20u);
    const EventVeiwerScript::Entry* locked = nullptr;
    for (const auto& e : gallery->Entries()) {
        EXPECT_EQ(e.open, e.id == "1_0_n") << e.id;
        if (e.id == "2_0_n") locked = &e;
    }
    ASSERT_NE(locked, nullptr);
    locked->button->click();
    ASSERT_TRUE(gallery->m_lockObj->activeSelf());
    gallery->m_unlockButton->click();
    run.frames(2);
    EXPECT_EQ(GameManager::Money, 0);
    EXPECT_TRUE(store.exists("2_0_n"));
    EXPECT_TRUE(engine::SceneManager::isLoaded("2_0_n")) << "bought and shown";
    feed.tapKey(engine::Key::Escape);
    run.frames(1);
    EXPECT_TRUE(engine::SceneManager::isLoaded("Home"));
}

TEST(GameScenario, Stage0LostByTheFencerWhoHardlyMoves) {
    Played p = play("stage0_lose.txt", 1, 4000, 60);
    // The run after it may end too; the first one is the script's.
    const nlohmann::json& last = p.report["result"]["history"][0];
    ASSERT_TRUE(last.is_object()) << p.report.dump(1);
    EXPECT_GE(last["levelUps"].get<int>(), 1);
    EXPECT_EQ(last["title"], "lose");
    EXPECT_EQ(last["isVictory"], false);
    EXPECT_EQ(last["left"], true);
    EXPECT_FALSE(savedTrue(p.save, SaveKeys::Cleared(0)));
    EXPECT_TRUE(savedTrue(p.save, "1_2_n")) << "the fencer is character 2: her event played";
}
