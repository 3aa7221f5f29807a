// The enemy list: the shipped file loads with its art, every id holds a real
// kind, and the ids the spawners and boss routines name are the kinds they
// expect; a bad file is refused with a message naming the entry.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "Data/AnimationAssets.h"
#include "Data/AssetLookup.h"
#include "Data/EnemyData.h"
#include "Data/MultipleSpriteData.h"
#include "engine/render/SpriteLibrary.h"

using namespace Quillbrook::Mirelight;
using Move = EnemyData::MoveType;
using nlohmann::json;

namespace {

// Bakes the enemy art on its own, so these tests do not wait on the rest of
// the game's art.
bool bakeEnemyArt(std::string* error) {
    namespace fs = std::filesystem;
    std::vector<fs::path> files;
    for (auto& e : fs::directory_iterator(fs::path(assetsRoot()) / "art" / "enemies"))
        if (e.path().extension() == ".art") files.push_back(e.path());
    std::sort(files.begin(), files.end());
    std::vector<std::pair<std::string, std::string>> sources;
    for (auto& f : files) {
        std::ifstream in(f);
        std::stringstream ss;
        ss << in.rdbuf();
        sources.emplace_back(f.string(), ss.str());
    }
    return !sources.empty() && engine::SpriteLibrary::bakeSources(sources, error);
}

class EnemyDataTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        std::string error;
        shipped_.spriteSets = &sets_;
        if (!bakeEnemyArt(&error)) error_ = "art: " + error;
        else if (!sets_.loadFile(assetsRoot() + "/art/enemies/enemies.anim.json", &error)) error_ = error;
        else if (!shipped_.loadFile(assetsRoot() + "/data/enemies.json", &error)) error_ = error;
    }
    void SetUp() override { ASSERT_TRUE(error_.empty()) << error_; }

    static const EnemyData& kind(int id) { return shipped_.List.at(id); }

    // A record the loader accepts, built from art that exists.
    static json minimal(int id) {
        return {{"id", id}, {"sprites", json::array({"enemy0_walk0"})}, {"dmgSprites", json::array({"enemy0_hit0"})}};
    }

    static inline std::string error_;
    static inline AnimationAssets sets_;  // the enemies' sprite sets
    static inline EnemyDataList shipped_;
};

const std::set<int> kBosses = {10, 30, 45, 60, 63};
const std::set<int> kMiddleBosses = {4, 21, 41, 50, 62};
const std::set<int> kBossShots = {3, 23, 52, 59};
// Spawned at a spawn point by waves, group events and the lab's extras.
const std::set<int> kSpawnedKinds = {0,  1,  2,  3,  5,  6,  16, 17, 18, 19, 22, 24, 31, 32,
                                     33, 34, 46, 47, 48, 57, 58, 61, 4,  21, 41, 50, 62};

TEST_F(EnemyDataTest, EnemyDataShippedListHoldsSixtyFourRealKinds) {
    ASSERT_EQ(shipped_.List.size(), 64u);
    for (int id = 0; id < 64; ++id) {
        SCOPED_TRACE("enemy " + std::to_string(id));
        const EnemyData& d = kind(id);
        EXPECT_FALSE(d.empty);
        EXPECT_GE(d.sprites.size(), 1u);
        EXPECT_GE(d.dmgSprites.size(), 1u);
        EXPECT_FALSE(d.deadSprites.empty());
        for (const auto* frames : {&d.sprites, &d.dmgSprites, &d.deadSprites})
            for (const engine::Sprite& s : *frames) EXPECT_TRUE(s);
        // The editor's sprite set holds every frame the kind plays.
        ASSERT_NE(d.spriteData, nullptr);
        ASSERT_NE(dynamic_cast<const MultipleSpriteData*>(d.spriteData), nullptr);
        const auto* set = d.spriteData->GetSprites();
        ASSERT_NE(set, nullptr);
        for (const auto* frames : {&d.sprites, &d.dmgSprites, &d.deadSprites})
            for (const engine::Sprite& s : *frames) EXPECT_NE(std::find(set->begin(), set->end(), s), set->end());
        EXPECT_GT(d.health, 0);
        EXPECT_GE(d.Weight, 1);
    }
}

TEST_F(EnemyDataTest, EnemyDataKindsNamedByTheRulesHaveTheirFlagsAndMovement) {
    ASSERT_EQ(shipped_.List.size(), 64u);
    for (int id = 0; id < 64; ++id) {
        SCOPED_TRACE("enemy " + std::to_string(id));
        const EnemyData& d = kind(id);
        const bool boss = kBosses.count(id) != 0;
        // Only a boss may end the stage, start a routine or stay put when far.
        EXPECT_EQ(d.isBoss, boss);
        EXPECT_EQ(d.isIgnoreOutArea, boss || id == 23 || id == 59);
        const bool routine = d.moveType >= Move::Boss1 && d.moveType <= Move::Boss4;
        EXPECT_EQ(routine, boss);
        // A big kind raises the middle-boss flag, so only middle bosses are big.
        EXPECT_EQ(d.isBig, kMiddleBosses.count(id) != 0);
        EXPECT_EQ(d.isHitAndDead, kBossShots.count(id) != 0);
        // A straight kind aims from where its pooled body last stood, so
        // nothing spawned at a spawn point moves straight.
        if (kSpawnedKinds.count(id)) {
            EXPECT_TRUE(d.moveType == Move::Default || d.moveType == Move::HomingMissle)
                << static_cast<int>(d.moveType);
        }
    }
    EXPECT_EQ(kind(10).moveType, Move::Boss1);
    EXPECT_EQ(kind(30).moveType, Move::Boss2);
    EXPECT_EQ(kind(45).moveType, Move::Boss3);
    EXPECT_EQ(kind(60).moveType, Move::Boss4);
    EXPECT_EQ(kind(3).moveType, Move::HomingMissle);
    EXPECT_EQ(kind(23).moveType, Move::Straight);
    EXPECT_EQ(kind(59).moveType, Move::Straight);
    // The rectangle kinds chase, each ring faster than the one before.
    for (int id : {42, 43, 44}) EXPECT_EQ(kind(id).moveType, Move::Default) << id;
    EXPECT_LT(kind(42).moveSpeed, kind(43).moveSpeed);
    EXPECT_LT(kind(43).moveSpeed, kind(44).moveSpeed);
    // What a boss makes ends by itself, so a long fight cannot pile it up.
    // Bosses and middle bosses never do (a run waits on them), nor do the
    // first minute's kinds; the later waves may, which keeps a crowd that
    // outgrows the player's weapons from growing without end.
    for (int id = 0; id < 64; ++id) {
        const bool bossMade = kBossShots.count(id) || (id >= 42 && id <= 44);
        if (bossMade) {
            EXPECT_GT(kind(id).aliveTime, 0) << "enemy " << id;
        }
        if (kBosses.count(id) || kMiddleBosses.count(id)) {
            EXPECT_EQ(kind(id).aliveTime, 0) << "enemy " << id;
        }
    }
    for (int id : {0, 1, 16, 17, 31, 46}) EXPECT_EQ(kind(id).aliveTime, 0) << "first-minute enemy " << id;
}

TEST_F(EnemyDataTest, EnemyDataBossesAndMiddleBossesAreDrawnBig) {
    ASSERT_EQ(shipped_.List.size(), 64u);
    auto height = [](const EnemyData& d) { return d.sprites[0].worldSize().y * d.scale; };
    for (int id : kBosses) {
        EXPECT_GE(height(kind(id)), 3.0f) << id;
        EXPECT_LE(height(kind(id)), 4.0f) << id;
        EXPECT_GT(kind(id).Weight, 1) << id;
    }
    for (int id : kMiddleBosses) {
        EXPECT_GE(height(kind(id)), 1.5f) << id;
        EXPECT_GT(kind(id).Weight, 1) << id;
    }
    EXPECT_LE(height(kind(0)), 1.0f);
}

TEST_F(EnemyDataTest, EnemyDataMinimalRecordTakesTheDefaultsAndNullIsAnEmptySlot) {
    EnemyDataList list;
    std::string error;
    ASSERT_TRUE(list.load({{"enemies", json::array({minimal(0), nullptr, minimal(2)})}}, &error)) << error;
    ASSERT_EQ(list.List.size(), 3u);
    EXPECT_TRUE(list.List[1].empty);
    const EnemyData& d = list.List[2];
    EXPECT_FALSE(d.empty);
    EXPECT_EQ(d.sprites.size(), 1u);
    EXPECT_TRUE(d.deadSprites.empty());
    EXPECT_FALSE(d.isBoss || d.isFlying || d.isBig || d.isHitAndDead || d.isIgnoreOutArea);
    EXPECT_EQ(d.Weight, 1);
    EXPECT_EQ(d.scale, 1.0f);
    EXPECT_EQ(d.moveSpeed, 1.0f);
    EXPECT_EQ(d.health, 10.0f);
    EXPECT_EQ(d.atk, 10.0f);
    EXPECT_EQ(d.colSize, 1.0f);
    EXPECT_EQ(d.moveType, Move::Default);
}

TEST_F(EnemyDataTest, EnemyDataReadsEveryFieldByName) {
    json r = minimal(0);
    r.update({{"spriteData", "slime"},
              {"deadSprites", json::array({"enemy0_dead0", "enemy_s1_puff0"})},
              {"isBoss", true},
              {"isFlying", true},
              {"Weight", 7},
              {"isBig", true},
              {"scale", 1.5},
              {"moveSpeed", 2.5},
              {"health", 40},
              {"atk", 1.5},
              {"colSize", 0.4},
              {"moveType", "Boss4"},
              {"isHitAndDead", true},
              {"isIgnoreOutArea", true},
              {"aliveTime", 12.5}});
    EnemyDataList list;
    list.spriteSets = &sets_;
    std::string error;
    ASSERT_TRUE(list.load({{"enemies", json::array({r})}}, &error)) << error;
    const EnemyData& d = list.List.at(0);
    EXPECT_EQ(d.spriteData, sets_.spriteSet("slime"));
    EXPECT_EQ(d.deadSprites.size(), 2u);
    EXPECT_EQ(d.sprites[0], engine::SpriteLibrary::find("enemy0_walk0"));
    EXPECT_TRUE(d.isBoss && d.isFlying && d.isBig && d.isHitAndDead && d.isIgnoreOutArea);
    EXPECT_EQ(d.Weight, 7);
    EXPECT_EQ(d.scale, 1.5f);
    EXPECT_EQ(d.moveSpeed, 2.5f);
    EXPECT_EQ(d.health, 40.0f);
    EXPECT_EQ(d.atk, 1.5f);
    EXPECT_EQ(d.colSize, 0.4f);
    EXPECT_EQ(d.moveType, Move::Boss4);
    EXPECT_EQ(static_cast<int>(d.moveType), 8);
    EXPECT_EQ(d.aliveTime, 12.5f);
}

TEST_F(EnemyDataTest, EnemyDataBadFileIsRefusedNamingTheEntry) {
    struct Case {
        const char* what;
        json second;  // entry 1; entry 0 is always good
        std::string message;
    };
    auto with = [](json r, const char* key, json value) {
        r[key] = std::move(value);
        return r;
    };
    json noHit = minimal(1);
    noHit.erase("dmgSprites");
    const std::vector<Case> cases = {
        {"unknown field", with(minimal(1), "speed", 2), "enemy 1: speed: unknown field"},
        {"wrong type", with(minimal(1), "health", "lots"), "enemy 1: health: expected a number"},
        {"whole number", with(minimal(1), "Weight", 1.5), "enemy 1: Weight: expected a whole number"},
        {"id mismatch", minimal(5), "enemy 1: id 5 must equal its position"},
        {"unknown sprite", with(minimal(1), "sprites", json::array({"no_such_frame"})),
         "enemy 1: sprites: no sprite named 'no_such_frame'"},
        {"unknown move", with(minimal(1), "moveType", "Teleport"), "enemy 1: moveType: unknown value 'Teleport'"},
        {"missing hit frames", noHit, "enemy 1: dmgSprites: missing"},
        {"no walk frame", with(minimal(1), "sprites", json::array()), "enemy 1: sprites: needs a frame"},
        {"no hit frame", with(minimal(1), "dmgSprites", json::array()), "enemy 1: dmgSprites: needs a frame"},
        {"born dead", with(minimal(1), "health", 0), "enemy 1: health must be above 0"},
        {"no mass", with(minimal(1), "Weight", 0), "enemy 1: Weight must be 1 or more"},
        {"no collider", with(minimal(1), "colSize", -1), "enemy 1: colSize must be above 0"},
        {"negative lifetime", with(minimal(1), "aliveTime", -2), "enemy 1: aliveTime must not be negative"},
        {"not a record", 7, "enemy 1: expected an object"},
        {"unknown sprite set", with(minimal(1), "spriteData", "no such family"),
         "enemy 1: spriteData: no sprite set named 'no such family'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EnemyDataList list;
        list.spriteSets = &sets_;
        list.List.resize(2);
        std::string error;
        EXPECT_FALSE(list.load({{"enemies", json::array({minimal(0), c.second})}}, &error));
        EXPECT_EQ(error, c.message);
        EXPECT_TRUE(list.List.empty());  // nothing half-read is left behind
    }
    EnemyDataList list;
    std::string error;
    EXPECT_FALSE(list.load({{"items", json::array()}}, &error));
    EXPECT_NE(error.find("\"enemies\""), std::string::npos) << error;
    EXPECT_FALSE(list.load({{"enemies", json::array()}}, &error));
    EXPECT_EQ(error, "no enemies");
    // An empty id is played as kind 0, so that one has to be real.
    EXPECT_FALSE(list.load({{"enemies", json::array({nullptr, minimal(1)})}}, &error));
    EXPECT_EQ(error, "enemy 0: the first entry cannot be empty (empty ids fall back to it)");
}

TEST_F(EnemyDataTest, EnemyDataLoadFileNamesTheFile) {
    const std::string path = (std::filesystem::temp_directory_path() / "mirelight_enemy_data_test.json").string();
    {
        json r = minimal(0);
        r["id"] = 3;
        std::ofstream f(path);
        f << json{{"enemies", json::array({r})}}.dump();
    }
    EnemyDataList list;
    std::string error;
    EXPECT_FALSE(list.loadFile(path, &error));
    EXPECT_EQ(error, path + ": enemy 0: id 3 must equal its position");
    std::filesystem::remove(path);
    EXPECT_FALSE(list.loadFile(path, &error));
    EXPECT_NE(error.find(path), std::string::npos) << error;
}

}  // namespace
