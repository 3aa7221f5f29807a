// Whole stage runs from the first frame to the result panel, driven by the
// input scripts in tests/game/scripts (replayed exactly: a run is
// reproducible from its seed and its input).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "BossEffectScript.h"
#include "Core/GameManager.h"
#include "Core/PoolManager.h"
#include "Core/SaveKeys.h"
#include "Data/EnemyData.h"
#include "Enemy.h"
#include "LevelUp.h"
#include "Player.h"
#include "Result.h"
#include "RouletteScript.h"
#include "Scenes/Stage1Scene.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/storage/SaveStore.h"
#include "support/GameRun.h"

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
                            std::to_string(playerId) + " --frames " + std::to_string(frames) +
                            " --max-game-time " + std::to_string(stageSeconds) + " --input " +
                            kScripts + script + " --report " + report +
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
// lies on the field, else away from the crowd with a slow circling drift;
// taps Z every 20 frames. Writes every input it gives as script lines.
class ScriptRecorder : public engine::EngineSystem {
public:
    std::vector<std::string> lines;
    int order() const override { return -100000; }
    void beginFrame() override {
        const int64_t f = engine::Time::frameCount();
        if (f >= 30 && (f - 30) % 20 == 0) key(f, true);
        if (f >= 32 && (f - 32) % 20 == 0) key(f, false);
        if (f % 3 != 0) return;
        GameManager* gm = GameManager::instance;
        if (!gm || !gm->player || !gm->pool) return;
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
        float len = std::hypot(dir.x, dir.y);
        engine::Vec2 v = len > 1e-4f ? engine::Vec2{dir.x / len, dir.y / len} : engine::Vec2{};
        v = {std::round(v.x * 20) / 20, std::round(v.y * 20) / 20};
        if (v.x != last_.x) axis(f, "Horizontal", v.x);
        if (v.y != last_.y) axis(f, "Vertical", v.y);
        last_ = v;
    }

private:
    void key(int64_t f, bool down) {
        engine::Input::setKey(engine::Key::Z, down);
        lines.push_back(std::to_string(f) + " key Z " + (down ? "down" : "up"));
    }
    void axis(int64_t f, const char* name, float v) {
        engine::Input::setScriptAxis(name, v);
        char buf[64];
        std::snprintf(buf, sizeof buf, "%lld axis %s %.2f", static_cast<long long>(f), name, v);
        lines.push_back(buf);
    }
    engine::Vec2 last_{2, 2};
};
}  // namespace

// Re-records stage0_win.txt after the field's balance changed:
// MIRELIGHT_RECORD_SCRIPTS=1 ./mirelight_tests --gtest_filter=GameScenario.Record*
TEST(GameScenario, RecordStage0Win) {
    if (!std::getenv("MIRELIGHT_RECORD_SCRIPTS")) GTEST_SKIP() << "set MIRELIGHT_RECORD_SCRIPTS=1 to record";
    ScriptRecorder rec;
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
        for (int64_t f = engine::Time::frameCount() + 1; f < 12000; ++f) {
            if (f >= 30 && (f - 30) % 20 == 0) rec.lines.push_back(std::to_string(f) + " key Z down");
            if (f >= 32 && (f - 32) % 20 == 0) rec.lines.push_back(std::to_string(f) + " key Z up");
        }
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
    // The victory's event scene is not there yet: an error line, then the hub.
    ASSERT_FALSE(p.report["errors"].empty());
    EXPECT_EQ(p.report["errors"][0], "Scene '1_0_n' does not exist yet");
}

TEST(GameScenario, Stage0LostByTheFencerStandingStill) {
    Played p = play("stage0_lose.txt", 1, 4000, 60);
    // The run after it may end too; the first one is the script's.
    const nlohmann::json& last = p.report["result"]["history"][0];
    ASSERT_TRUE(last.is_object()) << p.report.dump(1);
    EXPECT_GE(last["levelUps"].get<int>(), 1);
    EXPECT_EQ(last["title"], "lose");
    EXPECT_EQ(last["isVictory"], false);
    EXPECT_EQ(last["left"], true);
    EXPECT_FALSE(savedTrue(p.save, SaveKeys::Cleared(0)));
    ASSERT_FALSE(p.report["errors"].empty());
    for (const auto& e : p.report["errors"]) EXPECT_EQ(e, "Scene '1_2_n' does not exist yet");
}
