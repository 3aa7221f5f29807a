// Taking items during a run: levels, what each kind of pick does, the offer
// texts after a pick, and the shop's prices.
#include <climits>
#include <deque>

#include "Core/SaveKeys.h"
#include "Items/Gear.h"
#include "Items/StartItemGiver.h"
#include "engine/core/LaunchOptions.h"
#include "engine/storage/SaveStore.h"
#include "game/Weapons/WeaponTestBench.h"

using namespace weapon_bench;

namespace {
// Gives one test its own copy of an item's data, so it can edit the level tables without touching
// the shared list. The deque is static and grows only at its end, which leaves earlier elements in
// place, so the pointer put in the run's item and the reference returned both stay valid after
// later calls.
ItemData& variant(Bench& b, int id) {
    static std::deque<ItemData> kept;
    kept.push_back(ItemDataList::main().List.at(id));
    b.gm().levelUpItems.at(id).itemData = &kept.back();
    return kept.back();
}
}  // namespace

// A first pick builds the weapon at level 0 from the base values alone; pick n + 2 then adds entry
// n of each table. The offer text looks one pick ahead: at level n it lists entry n, leaving out
// the pieces whose entry is 0.
TEST(GameItem, FirstPickMakesTheWeaponLaterPicksAddTheLevelTables) {
    Bench b;
    GameManager::laungage = 1;
    LevelUpItemData& e = b.gm().levelUpItems[1];
    const ItemData& d = *e.itemData;
    EXPECT_EQ(e.GetDescriptText(), d.itemDescBaseEn) << "before the first pick: the plain text";

    b.take(1);
    ASSERT_TRUE(e.weapon);
    EXPECT_TRUE(e.isOpen);
    EXPECT_EQ(e.level, 0);
    EXPECT_FLOAT_EQ(e.weapon->damage, d.baseDamage);
    EXPECT_EQ(e.weapon->m_count, d.baseCount);
    EXPECT_EQ(e.weapon->m_pene, d.basePene);
    // Item 1's tables: damages 2 2 3 ..., counts 0 1 0 ..., penes 0 0 1 ...
    EXPECT_EQ(e.GetDescriptText(), "damage+ 2.0 ");
    b.take(1);
    EXPECT_EQ(e.level, 1);
    EXPECT_FLOAT_EQ(e.weapon->damage, d.baseDamage + d.damages[0]);
    // Level 1 shows entry 1: damage 2, count 1, and a pierce of 0 that is left out. The numbers
    // are what the next pick will add, not what this one added.
    EXPECT_EQ(e.GetDescriptText(), "damage+ 2.0 bullet num + 1 ");
    b.take(1);
    // The third pick is the second to use the tables, so it adds entry 1; counts[0] is 0 and
    // counts[1] is the extra bullet the last text announced.
    EXPECT_EQ(e.weapon->m_count, d.baseCount + d.counts[0] + d.counts[1]);
    EXPECT_EQ(e.GetDescriptText(), "damage+ 3.0 pierce + 1 ");
    // The language is read at each call, so the same level gives the Japanese text without another
    // pick.
    GameManager::laungage = 0;
    EXPECT_EQ(e.GetDescriptText(), "ダメージ+ 3.0 貫通 + 1 ");
    b.take(1);
    // Entries 0 and 1 of the pierce table are 0, so only penes[2] needs adding to the base value
    // here.
    EXPECT_EQ(e.weapon->m_pene, d.basePene + d.penes[2]);
}

// The number of levels is the length of the damage table, and the last level is that length minus
// one. A pick there must return before it changes the weapon or rebuilds the run status.
TEST(GameItem, AtTheLastLevelAPickDoesNothingNotEvenARefresh) {
    Bench b;
    LevelUpItemData& e = b.gm().levelUpItems[0];
    const int levels = static_cast<int>(e.itemData->damages.size());
    for (int i = 0; i < 20; ++i) b.take(0);
    EXPECT_EQ(e.level, levels - 1);
    EXPECT_TRUE(e.IsMaxLevel());
    float damage = e.weapon->damage;
    b.gm().status.moveSpeed = 12345;  // a rebuild of the run status would reset it
    b.take(0);
    EXPECT_EQ(e.level, levels - 1);
    EXPECT_FLOAT_EQ(e.weapon->damage, damage);
    EXPECT_EQ(b.gm().status.moveSpeed, 12345);

    // An item without levels counts as being at its last one.
    ItemData& empty = variant(b, 2);
    // With an empty damage table even level 0 counts as the last one, so the pick below makes no
    // weapon and leaves the marker value in moveSpeed.
    empty.damages.clear();
    LevelUpItemData& none = b.gm().levelUpItems[2];
    EXPECT_TRUE(none.IsMaxLevel());
    b.take(2);
    EXPECT_FALSE(none.weapon);
    EXPECT_EQ(b.gm().status.moveSpeed, 12345);
}

// The damage table alone sets how many levels there are, so a shorter pierce table has to be read
// with a bounds check. Here there are four damage entries and one pierce entry.
TEST(GameItem, PierceStopsGrowingWhereItsTableEnds) {
    Bench b;
    ItemData& d = variant(b, 26);
    d.damages = {1, 1, 1, 1};
    d.counts = {0, 0, 0, 0};
    d.penes = {2};
    d.basePene = 1;
    GameManager::laungage = 1;
    LevelUpItemData& e = b.gm().levelUpItems[26];
    b.take(26);
    EXPECT_EQ(e.GetDescriptText(), "damage+ 1.0 pierce + 2 ");
    b.take(26);
    // Base pierce 1 plus the single entry 2 gives 3, and it stays 3 for the picks that follow.
    EXPECT_EQ(e.weapon->m_pene, 3);
    EXPECT_EQ(e.GetDescriptText(), "damage+ 1.0 ") << "no pierce piece past the table";
    b.take(26);
    b.take(26);
    EXPECT_EQ(e.level, 3);
    EXPECT_EQ(e.weapon->m_pene, 3);
    // Four picks make three additions, since the first uses only the base damage: levels 1, 2 and
    // 3 add 1 each.
    EXPECT_FLOAT_EQ(e.weapon->damage, d.baseDamage + 3);
    GameManager::laungage = 0;
}

TEST(GameItem, HeartFruitHealsTenUpToTheHealthBeforeItsRise) {
    struct Case {
        float before, after;
    };
    // From 50 the full ten points fit. From 95 only five do, because the heal is capped at the old
    // maximum of 100 although the same pick raises that maximum.
    for (Case c : {Case{50, 60}, Case{95, 100}, Case{100, 100}}) {
        Bench b;
        GameManager& gm = b.gm();
        ASSERT_EQ(gm.status.health, 100);
        gm.health = c.before;
        b.take(14);
        EXPECT_FLOAT_EQ(gm.health, c.after) << "first pick, from " << c.before;
        EXPECT_EQ(gm.status.health, 100 + ItemDataList::main().List[14].baseCount);
        // Every pick heals, the first included; the cap keeps rising with it.
        gm.health = gm.status.health - 4.0f;
        b.take(14);
        // The first pick raised the maximum to 120, so health starts at 116 here. 116 + 10 stops
        // at 120, the maximum before this second pick raises it again.
        EXPECT_FLOAT_EQ(gm.health, 120.0f);
    }
}

TEST(GameItem, HerbCoinsAndTheFieldEffectsByNumber) {
    Bench b;
    GameManager& gm = b.gm();
    gm.health = 10;
    b.take(4);
    EXPECT_FLOAT_EQ(gm.health, 35) << "a quarter of 100";
    gm.health = 90;
    b.take(4);
    // 90 + 25 would be 115; the heal is cut at the maximum health.
    EXPECT_FLOAT_EQ(gm.health, 100);
    EXPECT_FALSE(gm.levelUpItems[4].isOpen) << "heal items never open";
    // Heal items have no last level, which keeps them available as offers however often they are
    // taken.
    EXPECT_FALSE(gm.levelUpItems[4].IsMaxLevel());

    int money = GameManager::Money;
    b.take(21);
    b.take(30);
    // The two coin items are checked by their sum, as a difference from the money held before,
    // because Money is static and need not start at 0.
    EXPECT_EQ(GameManager::Money, money + 1800);

    // The magnet and the holy bomb last for the next two unpaused frames.
    b.take(17);
    b.take(18);
    EXPECT_EQ(gm.getAllTime, 2);
    EXPECT_EQ(gm.getAllNotingTime, 2);
    gm.isWait = true;
    // Three waiting frames are more than the two on the counters, so a countdown that ignored the
    // wait would already have run out.
    b.frames(3);
    EXPECT_EQ(gm.getAllTime, 2) << "a run wait holds them";
    gm.isWait = false;
    b.frames(1);
    EXPECT_EQ(gm.getAllTime, 1);
    EXPECT_EQ(gm.getAllNotingTime, 1);
    b.frames(1);
    EXPECT_EQ(gm.getAllTime, 0);
    EXPECT_EQ(gm.getAllNotingTime, 0);
}

TEST(GameItem, ForgeHammerLevelsEveryOwnedWeaponOnceAndOnlyThose) {
    Bench b;
    GameManager& gm = b.gm();
    // A marker the status rebuild overwrites: seeing 100 after the pick proves that the refresh
    // ran even with no weapon to level.
    gm.status.moveSpeed = 12345;
    b.take(28);
    EXPECT_EQ(gm.status.moveSpeed, 100) << "no weapon: only the status refresh";
    for (auto& e : gm.levelUpItems) EXPECT_FALSE(e.isOpen);

    b.take(1);
    b.take(22);
    b.take(3);                               // not a weapon: untouched
    // Far more picks than needed, so that item 0 surely sits at its last level. The hammer must
    // pass over it, so its level and damage are recorded first and compared afterwards.
    for (int i = 0; i < 20; ++i) b.take(0);  // at its last level
    int lastOrbit = gm.levelUpItems[0].level;
    float orbitDamage = gm.levelUpItems[0].weapon->damage;
    b.take(28);
    // Items 1 and 22 were picked once and stood at level 0, so one hammer brings each to level 1.
    EXPECT_EQ(gm.levelUpItems[1].level, 1);
    EXPECT_EQ(gm.levelUpItems[22].level, 1);
    EXPECT_EQ(gm.levelUpItems[3].level, 0);
    EXPECT_EQ(gm.levelUpItems[0].level, lastOrbit);
    EXPECT_FLOAT_EQ(gm.levelUpItems[0].weapon->damage, orbitDamage);
    EXPECT_FALSE(gm.levelUpItems[2].isOpen) << "never taken: not opened by the hammer";
}

// The price of the next level is buyCost x (1 + 1.5 x levels bought), with the bought count read
// from the save store. CalcAllCost is the sum of the prices already paid, which is what a reset
// returns.
TEST(GameItem, ShopPricesRiseByHalvesAndResetRefundsThem) {
    Bench b;
    // A copy, so the edited buyCost does not reach the shared item list; the save key still
    // belongs to item 3.
    ItemData d = ItemDataList::main().List[3];
    d.buyCost = 100;
    auto& store = engine::SaveStore::global();
    const int prices[] = {100, 250, 400, 550};
    int sum = 0;
    for (int n = 0; n < 4; ++n) {
        store.save(SaveKeys::Bought(3), n);
        EXPECT_EQ(d.CalcCost(), prices[n]) << n << " bought";
        EXPECT_EQ(d.CalcAllCost(), sum) << n << " bought";
        // The price is added after the check, so at count n the sum covers levels 0 to n - 1: 0,
        // 100, 350, then 750.
        sum += prices[n];
    }
    d.buyCost = 125;  // 2.5 x 125 = 312.5: cut to 312
    store.save(SaveKeys::Bought(3), 1);
    EXPECT_EQ(d.CalcCost(), 312);

    d.buyCost = 100;
    store.save(SaveKeys::Bought(3), 3);
    EXPECT_EQ(d.CalcAllCost(), 750);
    int money = GameManager::Money;
    d.Reset();
    EXPECT_EQ(GameManager::Money, money + 750);
    // The default of -1 tells a stored 0 from a missing key: a reset writes 0 back.
    EXPECT_EQ(store.load(SaveKeys::Bought(3), -1), 0);
    EXPECT_EQ(d.CalcAllCost(), 0);
    EXPECT_EQ(d.CalcCost(), 100);
}

TEST(GameItem, ShopPricesStopAtTheLargestIntAndAResetRefundsAllOrNothing) {
    Bench b;
    ItemData d = ItemDataList::main().List[3];
    auto& store = engine::SaveStore::global();
    // 2.5 x 2e9 does not fit an int: the price stays at the largest one.
    d.buyCost = 2000000000;
    store.save(SaveKeys::Bought(3), 1);
    EXPECT_EQ(d.CalcCost(), INT_MAX);
    store.save(SaveKeys::Bought(3), 3);
    // The first price of 2000000000 still fits an int, but adding the second passes the limit, so
    // the running sum must be clamped as well as each price.
    EXPECT_EQ(d.CalcAllCost(), INT_MAX) << "the sum stops there too";

    // A refund the wallet cannot hold clears nothing.
    d.buyCost = 100;
    // Three levels refund 100 + 250 + 400 = 750, which is 50 more than this wallet can still take.
    GameManager::Money = INT_MAX - 700;
    EXPECT_FALSE(d.Reset());
    EXPECT_EQ(GameManager::Money, INT_MAX - 700);
    EXPECT_EQ(store.load(SaveKeys::Bought(3), -1), 3) << "the levels stay with their coins";
    // In title mode (the title's own run ignores coins earned) a reset still
    // gives back every coin it clears.
    GameManager::isTitleMode = true;
    GameManager::Money = 5;
    EXPECT_TRUE(d.Reset());
    GameManager::isTitleMode = false;
    EXPECT_EQ(GameManager::Money, 755);
    EXPECT_EQ(store.load(SaveKeys::Bought(3), -1), 0);
}

TEST(GameItem, GiveFlagAndTheStandInTakeItemsAtTheRunStart) {
    {
        // The stand-in gives the starting weapon where no level-up window is.
        Bench b;
        b.frames(2);
        EXPECT_FALSE(b.gm().levelUpItems[1].weapon) << "the bench starts empty-handed";
        // The component is looked up and its object switched on by hand, as the bench leaves it
        // without effect. The pick then shows within two frames.
        auto* giver = engine::SceneManager::findComponent<StartItemGiver>(true);
        ASSERT_NE(giver, nullptr);
        giver->object()->setActive(true);
        b.frames(2);
        EXPECT_TRUE(b.gm().levelUpItems[1].weapon) << "character 0 starts with item 1";
        EXPECT_EQ(b.gm().levelUpItems[1].level, 0);
    }
    std::vector<std::string> args = {"mirelight", "--give", "26,26,1"};
    std::vector<char*> argv;
    // The argument pointers borrow the strings' own storage, so args must stay alive and unchanged
    // while argv is used.
    for (auto& a : args) argv.push_back(a.data());
    { Bench registers; }  // the game's flags
    engine::LaunchOptions options;
    std::string message;
    bool help = false;
    ASSERT_TRUE(engine::CommandLine::parse(3, argv.data(), options, &message, &help)) << message;
    EXPECT_EQ(StartItemGiver::s_giveItems, (std::vector<int>{26, 26, 1}));
    for (const char* bad : {"", "1,,2", "x", "1;2", "-1"}) {
        std::string v = bad;
        // A fresh argument list per case, with only the value replaced. The string v gives the
        // parser a writable buffer that lives through the call.
        std::vector<char*> badArgv = {args[0].data(), args[1].data(), v.data()};
        EXPECT_FALSE(engine::CommandLine::parse(3, badArgv.data(), options, &message, &help)) << bad;
    }
    EXPECT_EQ(StartItemGiver::s_giveItems.size(), 3u) << "a bad list adds nothing";

    // The real stage: the window's pick gives the starting weapon, the flag the rest.
    testing_support::GameRun run("Stage1", options);
    run.frames(2);
    GameManager& gm = run.gm();
    // Two entries for item 26 are two picks: the first makes it at level 0, the second lifts it to
    // 1. Item 1 gets there with one entry, because the starting pick came first.
    EXPECT_EQ(gm.levelUpItems[26].level, 1);
    EXPECT_EQ(gm.levelUpItems[1].level, 1);
}
