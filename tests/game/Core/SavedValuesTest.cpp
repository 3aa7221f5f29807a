// What the game reads back from its save file: the coin balance across
// program runs, and values out of range that a hand-edited or damaged save
// may hold.
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "Core/GameManager.h"
#include "Core/SaveKeys.h"
#include "Core/Wallet.h"
#include "Data/ItemData.h"
#include "Run/LevelBonus.h"
#include "Run/PlayerStatus.h"
#include "engine/core/Engine.h"
#include "engine/core/LaunchOptions.h"
#include "engine/core/Time.h"
#include "engine/storage/SaveStore.h"
#include "support/GameRun.h"

using namespace Quillbrook::Mirelight;
using testing_support::GameRun;

namespace {
// Opens a store of its own on the file, so it sees what reached the disk and not what a running
// game holds in memory. -1 means no balance was saved, which keeps that case apart from a saved 0.
int savedMoney(const std::string& dataDir) {
    return engine::SaveStore(dataDir + "/save.json").load(SaveKeys::Money, -1);
}

// One program run of the game on dataDir: a short stage run that is given
// the coin pouch (+300) at its start, then quits.
void playOnce(const testing_support::TempDir& tmp, const std::string& dataDir) {
    // The run's output goes to tmp, beside the data folder, so dataDir holds only what the game
    // wrote itself and can be handed to the next run as it is.
    const std::string cmd = std::string(MIRELIGHT_BINARY) +
                            " --headless --scene Stage1 --frames 240 --invincible --give 21 --data-dir " + dataDir +
                            " > " + tmp.str() + "/out.txt 2>&1";
    // ASSERT_EQ returns from this helper alone, which is why the helper has to be void; after a
    // failed run the calling test still goes on to its own checks.
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
}
}  // namespace

TEST(GameSavedValues, CoinsSurviveEveryProgramRun) {
    testing_support::TempDir tmp;
    const std::string data = tmp.str() + "/data";
    std::filesystem::create_directories(data);
    // The store is a temporary that is gone at the end of this statement, before the child process
    // opens the same file.
    engine::SaveStore(data + "/save.json").save(SaveKeys::Money, 500);

    playOnce(tmp, data);
    const int first = savedMoney(data);
    // The two bounds catch opposite errors: below 800 the saved coins or the pouch were lost, and
    // at 850 or more something was paid twice.
    EXPECT_GE(first, 500 + 300) << "the saved 500 plus the pouch";
    EXPECT_LT(first, 500 + 300 + 50) << "plus a few coins from kills, no more";

    playOnce(tmp, data);
    // Measured from what the first run really left, because the coins from kills are not a fixed
    // number.
    const int second = savedMoney(data);
    EXPECT_GE(second, first + 300);
    EXPECT_LT(second, first + 300 + 50);
}

TEST(GameSavedValues, TheBalanceIsNeverSavedBeforeItWasLoaded) {
    GameRun run;  // its own data folder, whose save holds no balance yet
    // Back to the state before any load: the 7 set next must not reach the save until LoadMoney
    // has run.
    Wallet::ResetMoneyState();
    GameManager::Money = 7;
    GameManager::SaveMoney();
    EXPECT_FALSE(engine::SaveStore::global().exists(SaveKeys::Money)) << "it would overwrite the saved balance";
    // With no balance in the save the load gives 0 and replaces the 7; from here on SaveMoney
    // writes.
    GameManager::LoadMoney();
    EXPECT_EQ(GameManager::Money, 0);
    GameManager::Money = 7;
    GameManager::SaveMoney();
    EXPECT_EQ(engine::SaveStore::global().load(SaveKeys::Money, 0), 7);
}

// A save edited by hand (or by a cheat tool) holds any int: the run plays
// with the nearest valid value, never with one that overflows the stats or
// floods the field with projectiles.
TEST(GameSavedValues, OutOfRangeLevelsAndCoinsAreClamped) {
    // One saved number is used for both the levels and the coins, since their limits differ:
    // levels are held between 0 and the item's maxLevel, coins only from below. So 1000 becomes
    // maxLevel as a level but stays 1000 as a balance.
    const struct {
        int saved, level, money;
    } cases[] = {
        {2, 2, 2},         // in range: kept
        {-5, 0, 0},        // negative: nothing bought, no debt
        {1000, -1, 1000},  // -1: the item's maxLevel
        {100000, -1, 100000},
        {INT_MAX, -1, INT_MAX},
        {INT_MIN, 0, 0},
    };
    for (auto c : cases) {
        testing_support::TempDir tmp;
        std::filesystem::create_directories(tmp.str());
        {
            // The block closes this store before GameRun opens the same file.
            engine::SaveStore seed(tmp.str() + "/save.json");
            for (int id : {3, 7, 8, 9, 10, 11, 12, 13, 14, 29}) seed.save(SaveKeys::Bought(id), c.saved);
            seed.save(SaveKeys::Money, c.saved);
        }
        engine::LaunchOptions o;
        o.dataDir = tmp.str();
        GameRun run("Stage1", o);
        GameManager& gm = run.gm();
        const ItemData& bullets = gm.GetItemData(12);
        const ItemData& health = gm.GetItemData(14);
        const int level12 = c.level < 0 ? bullets.maxLevel : c.level;
        const int level14 = c.level < 0 ? health.maxLevel : c.level;
        EXPECT_EQ(gm.levelBonus.plusBulletNum, level12) << "saved " << c.saved;
        EXPECT_EQ(gm.levelBonus.health, level14) << "saved " << c.saved;
        EXPECT_EQ(gm.status.health, 100 + level14 * health.ex_up_param) << "saved " << c.saved;
        // The expected price is added up step by step, each step cut to a whole number before it
        // is added. The steps cost 1, 2.5 and 4 times buyCost, so a saved 2 gives 3.5 times
        // buyCost, less the half coin lost when buyCost is odd. Level 0 gives 0.
        EXPECT_EQ(bullets.CalcAllCost(), [&] {
            int sum = 0;
            for (int i = 0; i < level12; ++i) sum += static_cast<int>((i + 1 + 0.5f * i) * bullets.buyCost);
            return sum;
        }()) << "the shop prices the clamped count too";
        EXPECT_EQ(GameManager::Money, c.money) << "saved " << c.saved;
        run.frames(60);  // plays on, and quickly, with what it was given
        EXPECT_TRUE(gm.isLive);
    }
}

TEST(GameSavedValues, EachBoughtUpgradeRaisesOnlyItsOwnStatByItsOwnGain) {
    GameRun run;
    GameManager& gm = run.gm();
    using Field = int PlayerStatus::*;
    // Two of these, bulletLifeTime and lukcy, are raised by no upgrade below and must stay at
    // their base value in every round.
    const Field fields[] = {&PlayerStatus::health,       &PlayerStatus::damage,     &PlayerStatus::moveSpeed,
                            &PlayerStatus::coolTime,     &PlayerStatus::healPower,  &PlayerStatus::plusBulletNum,
                            &PlayerStatus::caputureArea, &PlayerStatus::bulletSize, &PlayerStatus::bulletLifeTime,
                            &PlayerStatus::expBonus,     &PlayerStatus::moneyBonus, &PlayerStatus::lukcy};
    const struct {
        int itemId;
        Field raises;
    } upgrades[] = {
        {14, &PlayerStatus::health},      {9, &PlayerStatus::damage},     {3, &PlayerStatus::moveSpeed},
        {11, &PlayerStatus::coolTime},    {10, &PlayerStatus::healPower}, {12, &PlayerStatus::plusBulletNum},
        {8, &PlayerStatus::caputureArea}, {7, &PlayerStatus::bulletSize}, {13, &PlayerStatus::expBonus},
        {29, &PlayerStatus::moneyBonus},
    };
    auto& store = engine::SaveStore::global();
    // Writes a level for every upgrade, 0 for the others, so nothing is left over from the round
    // before. The bonuses must be loaded before _UpdateStatus for the new levels to count. The
    // status is returned as a copy, so base does not change with later calls.
    auto statusWith = [&](int itemId, int levels) {
        for (const auto& u : upgrades) store.save(SaveKeys::Bought(u.itemId), u.itemId == itemId ? levels : 0);
        gm.levelBonus.Load(*gm.itemDataList);
        gm._UpdateStatus();
        return gm.status;
    };
    const PlayerStatus base = statusWith(-1, 0);
    for (const auto& u : upgrades) {
        const int gain = gm.GetItemData(u.itemId).ex_up_param;
        // With a gain of 0 the comparison below would pass even if the upgrade did nothing.
        ASSERT_NE(gain, 0) << "item " << u.itemId;
        const PlayerStatus two = statusWith(u.itemId, 2);
        for (Field f : fields) EXPECT_EQ(two.*f, base.*f + (f == u.raises ? 2 * gain : 0)) << "item " << u.itemId;
    }
}

TEST(GameSavedValues, CoinsStopAtTheLargestBalance) {
    GameRun run;
    GameManager& gm = run.gm();
    GameManager::Money = INT_MAX - 100;
    // Only 100 coins fit, so a plain int sum would overflow here.
    gm.AddMoney(1500);
    EXPECT_EQ(GameManager::Money, INT_MAX);
    // Now the balance is already full and a fraction is waiting: even one more whole coin would
    // overflow.
    gm.m_addMoney = 1.5f;
    gm.AddMoney(0.2f);
    EXPECT_EQ(GameManager::Money, INT_MAX);
    EXPECT_FALSE(gm.PayMoney(-5)) << "a negative price would hand out coins";
    EXPECT_EQ(GameManager::Money, INT_MAX);
    // A price equal to the whole balance can still be paid.
    EXPECT_TRUE(gm.PayMoney(INT_MAX));
    EXPECT_EQ(GameManager::Money, 0);
}
