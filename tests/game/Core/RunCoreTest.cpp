/*
 * Checks the rules a run lives by: experience and levels, coins, status, the health display, the
 * end-of-run scene, the boss-death phase and the clock. A GameRun starts a stage, and the test
 * sets fields on its manager directly, then either calls the rule or steps frames so that the
 * manager applies it. Money, the title mode and the time scale are static, and the save store and
 * log are global, so a change to them isn't confined to the manager under test. That makes order
 * matter: saves are seeded and logs cleared before the call that reads or fills them.
 */
#include <gtest/gtest.h>

#include "Core/GameManager.h"
#include "Core/PoolManager.h"
#include "Core/SaveKeys.h"
#include "Core/SceneFlow.h"
#include "Data/ItemData.h"
#include "Field/Enemy.h"
#include "Run/Player.h"
#include "Weapons/Weapon.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/SaveStore.h"
#include "support/GameRun.h"

using namespace Quillbrook::Mirelight;
using testing_support::GameRun;

TEST(GameRunCore, LevelCurveMatchesTheTable) {
    // Indexed by the level being left: 3 experience takes the run from level 0 to level 1.
    const int expected[] = {3, 4, 5, 6, 14, 16, 27, 30, 44, 48, 65, 70, 90};
    for (int lv = 0; lv < 13; ++lv) EXPECT_EQ(GameManager::NextExpForLevel(lv), expected[lv]) << "level " << lv;
}

TEST(GameRunCore, EnoughExperienceForTwoLevelsGivesOneLevelPerFrame) {
    GameRun run;
    run.gm().uiLevelUp = nullptr;  // the manager's rule alone: no window stops the run
    run.gm().exp = 3 + 4 + 1;      // levels 0 and 1 need 3 and 4
    // Each frame takes one level's cost and keeps the rest: 8 - 3 = 5, then 5 - 4 = 1, which is
    // short of the 5 that level 2 asks for.
    run.frames(1);
    EXPECT_EQ(run.gm().level, 1);
    EXPECT_FLOAT_EQ(run.gm().exp, 5);
    run.frames(1);
    EXPECT_EQ(run.gm().level, 2);
    EXPECT_FLOAT_EQ(run.gm().exp, 1);
}

TEST(GameRunCore, TheExperienceBonusRaisesEveryGemAndNothingCountsOutsideTheRun) {
    GameRun run;
    GameManager& gm = run.gm();
    gm.uiLevelUp = nullptr;
    // Gained is the gem times (100 + bonus) / 100, so 2 at +50% gives 3. The 1.25 case shows that
    // fractions are kept, not rounded.
    const struct {
        int bonus, gem;
        float gained;
    } cases[] = {{0, 2, 2}, {50, 2, 3}, {25, 1, 1.25f}, {200, 3, 9}};
    for (const auto& c : cases) {
        gm.status.expBonus = c.bonus;
        // Cleared so that each case measures one gem; the last case leaves the 9 that the check
        // after the loop expects to find unchanged.
        gm.exp = 0;
        gm.GetExp(c.gem);
        EXPECT_FLOAT_EQ(gm.exp, c.gained) << "bonus " << c.bonus << "%";
    }
    gm.isLive = false;
    gm.GetExp(5);
    EXPECT_FLOAT_EQ(gm.exp, 9) << "after the run ends, gems add nothing";
}

TEST(GameRunCore, CoinsComeWithTheSixthDeathThenEveryFifth) {
    GameRun run;
    GameManager& gm = run.gm();
    std::vector<int> coinAfter;
    // Fractions add up, and a coin is paid once the sum is above 1. The sixth death makes 1.2 and
    // leaves 0.2, so five more reach 1.2 again at the eleventh and the sixteenth. Index 4 holds
    // the count after death 5.
    for (int death = 1; death <= 16; ++death) {
        gm.AddMoney(0.2f);
        coinAfter.push_back(GameManager::Money);
    }
    EXPECT_EQ(coinAfter[4], 0) << "five deaths make exactly 1.0, which is not above 1";
    EXPECT_EQ(coinAfter[5], 1);
    EXPECT_EQ(coinAfter[10], 2);
    EXPECT_EQ(coinAfter[15], 3);

    gm.status.moneyBonus = 70;
    int before = GameManager::Money;
    for (int i = 0; i < 4; ++i) gm.AddMoney(0.2f);
    EXPECT_EQ(GameManager::Money, before + 4) << "with +70 every death pays one coin";

    // In title mode even 300 must add nothing. The flag is static, so it's put back by hand below.
    GameManager::isTitleMode = true;
    gm.AddMoney(0.2f);
    gm.AddMoney(300);
    EXPECT_EQ(GameManager::Money, before + 4);
    GameManager::isTitleMode = false;

    // Paying nothing succeeds and the coin key is in the save afterwards; a price one coin above
    // the purse is refused.
    EXPECT_TRUE(gm.PayMoney(0));
    EXPECT_TRUE(engine::SaveStore::global().exists(SaveKeys::Money));
    EXPECT_FALSE(gm.PayMoney(GameManager::Money + 1));
}

TEST(GameRunCore, StatusIsRebuiltPerCharacterAndPerItem) {
    const struct {
        int chara, health, speed, luck, cool;
    } cases[] = {{0, 100, 100, 1, 0}, {1, 70, 130, 1, 20}, {2, 70, 100, 3, 0}, {3, 60, 100, 7, 0}};
    for (auto c : cases) {
        // The third argument picks the character, and current health has to start equal to that
        // character's status value.
        GameRun run("Stage1", {}, c.chara);
        EXPECT_EQ(run.gm().status.health, c.health) << "character " << c.chara;
        EXPECT_FLOAT_EQ(run.gm().health, static_cast<float>(c.health));
        EXPECT_EQ(run.gm().status.moveSpeed, c.speed);
        EXPECT_EQ(run.gm().status.lukcy, c.luck);
        EXPECT_EQ(run.gm().status.coolTime, c.cool);
    }
    GameRun run;
    GameManager& gm = run.gm();
    LevelUpItemData& speed = gm.levelUpItems[3];
    speed.OnClick();
    int once = gm.status.moveSpeed;
    EXPECT_GT(once, 100);
    speed.OnClick();
    int twice = gm.status.moveSpeed;
    // A rebuild has to start from the base values and add the item levels afresh; adding onto the
    // previous result would make the speed grow with each call.
    gm._UpdateStatus();
    gm._UpdateStatus();
    EXPECT_EQ(gm.status.moveSpeed, twice) << "rebuilding never counts earlier levels twice";
    // The second level adds the first entry of counts, so that table starts at the step from level
    // 1 to 2.
    EXPECT_EQ(twice - once, speed.itemData->counts[0]);
    EXPECT_EQ(gm.status.healPower, 0) << "regeneration grows with items only";
}

TEST(GameRunCore, BoughtShopLevelsReachTheRun) {
    GameRun first;
    engine::SaveStore::global().save(SaveKeys::Bought(14), 2);  // two levels of max health
    int gain = first.gm().GetItemData(14).ex_up_param;
    // Bought levels are picked up when the stage loads, so the save has to be written first. The
    // checks then go through GameManager::instance to reach the manager of the reloaded stage.
    engine::SceneManager::loadScene("Stage1");
    first.frames(2);
    EXPECT_EQ(GameManager::instance->levelBonus.health, 2);
    EXPECT_EQ(GameManager::instance->status.health, 100 + 2 * gain);
}

TEST(GameRunCore, HealthDigitsFollowTheTable) {
    GameRun run;
    Player* p = run.gm().player;
    // Slot 0 holds the units, slot 1 the tens and slot 2 the hundreds; a slot that isn't needed
    // has no sprite.
    auto shown = [&](int i) { return p->m_healthNumSrs[i]->sprite(); };
    auto x = [&](int i) { return p->m_healthNumSrs[i]->transform().localPosition().x; };
    run.gm().health = 12.5f;
    p->UpdateHealthDigits();
    EXPECT_EQ(shown(0), p->m_numSprites[2]);
    EXPECT_EQ(shown(1), p->m_numSprites[1]);
    EXPECT_FALSE(shown(2));
    // Two digits sit evenly around the centre, units on the right; a single digit, as with 7
    // below, sits at 0.
    EXPECT_FLOAT_EQ(x(0), 0.003f);
    EXPECT_FLOAT_EQ(x(1), -0.003f);
    // 0.4 drops to a whole 0, and zero or less shows no digits at all.
    for (float h : {0.4f, -3.0f}) {
        run.gm().health = h;
        p->UpdateHealthDigits();
        EXPECT_FALSE(shown(0)) << h;
        EXPECT_FALSE(shown(1)) << h;
    }
    // Anything above three digits is shown as 999.
    run.gm().health = 1500;
    p->UpdateHealthDigits();
    EXPECT_EQ(shown(0), p->m_numSprites[9]);
    EXPECT_EQ(shown(2), p->m_numSprites[9]);
    EXPECT_FLOAT_EQ(x(2), -0.005f);
    run.gm().health = 7;
    p->UpdateHealthDigits();
    EXPECT_FLOAT_EQ(x(0), 0.0f);
    EXPECT_EQ(shown(0), p->m_numSprites[7]);
}

TEST(GameRunCore, LeavingAFinishedRunNamesTheOutcomeSceneAndSavesKeys) {
    struct Case {
        bool victory;
        int stage, chara;
        bool seen, skip;
        // Stage + 1, then 0 for a victory or character + 1 for a defeat: stage 3 lost with
        // character 2 gives "4_3_n".
        const char* event;
        const char* expectedScene;
        bool creditsSeen = false;  // "ed1" saved before
    };
    // The event is passed over when it has been seen and skipping is on; one of the two isn't
    // enough. The hub then follows, except after a win on stage 3 with the credits still unseen,
    // which leads to "ending2".
    const Case cases[] = {
        {true, 0, 0, false, false, "1_0_n", "1_0_n"},
        {false, 1, 0, false, false, "2_1_n", "2_1_n"},
        {false, 3, 2, false, true, "4_3_n", "4_3_n"},
        {true, 2, 1, true, true, "3_0_n", "Home"},
        {true, 2, 1, true, false, "3_0_n", "3_0_n"},
        // The last stage's event already in the save (bought in the gallery,
        // or the game quit during its stills) and skipped: the credits still
        // come once.
        {true, 3, 0, true, true, "4_0_n", "ending2"},
        {true, 3, 0, true, true, "4_0_n", "Home", true},
        {true, 3, 0, true, false, "4_0_n", "4_0_n"},
    };
    for (const Case& c : cases) {
        // The last case expects no credits key although the two cases before it leave one, so each
        // GameRun must begin with an empty save.
        GameRun run("Stage1", {}, c.chara, c.stage);
        GameManager& gm = run.gm();
        gm.isVictory = c.victory;
        EXPECT_EQ(gm.OutcomeEventName(), c.event);
        if (c.seen) engine::SaveStore::global().save(gm.OutcomeEventName(), true);
        if (c.creditsSeen) engine::SaveStore::global().save(SaveKeys::Ending1, true);
        GameManager::IsAlreadyStillDontShow(c.skip);
        GameManager::Money = 42;
        // Emptied just before leaving the run, so that the last error line comes from this scene
        // change.
        engine::Log::clear();
        gm.GameRetry();
        EXPECT_EQ(engine::SaveStore::global().exists(SaveKeys::Cleared(c.stage)), c.victory);
        EXPECT_EQ(engine::SaveStore::global().load(SaveKeys::Money, 0), 42) << "the run's coins are kept";
        // The event scenes and the hub arrive later: a missing scene is an error line, not a crash.
        bool exists = engine::SceneManager::hasScene(c.expectedScene);
        if (!exists) {
            ASSERT_FALSE(engine::Log::errors().empty());
            EXPECT_NE(engine::Log::errors().back().find(c.expectedScene), std::string::npos);
        }
        run.frames(1);
        EXPECT_TRUE(engine::SceneManager::isLoaded(SceneFlow::Resolve(c.expectedScene)))
            << "the hub when the scene is missing";
        // The credits key must exist when this exit leads to the credits or when the case saved it
        // beforehand.
        EXPECT_EQ(engine::SaveStore::global().exists(SaveKeys::Ending1),
                  std::string(c.expectedScene) == "ending2" || c.creditsSeen)
            << c.event;
    }
}

TEST(GameRunCore, TheSecondsAfterTheBossDiesHoldTheRunUntilTheVictory) {
    GameRun run;  // the hero with its gun, the spawner on
    GameManager& gm = run.gm();
    run.frames(120);
    Weapon* gun = gm.levelUpItems.at(1).weapon.get();
    ASSERT_NE(gun, nullptr);
    ASSERT_GT(gun->m_fireCount, 0) << "the gun fires while the run plays";
    // The boss falls far away, so the ring that sweeps the field reaches the
    // enemies around the player only after the phase; one of them touches it.
    const engine::Vec3 at = gm.player->transform().position();
    Enemy* touching = gm.pool->GetEnemy();
    touching->Init(1);
    touching->rigid->setPosition({at.x + 0.3f, at.y});
    // Starts the hold. The values below are read before another frame runs, so they are the state
    // the phase has to freeze.
    gm.OnDestroyBoss(nullptr);
    gm.bossDeadPos = at + engine::Vec3{200, 0, 0};
    const float clock = gm.gameTime, health = gm.health;
    const int fired = gun->m_fireCount, enemies = gm.enemyCount;
    // 3.8 s at 60 frames a second, less a few frames.
    run.frames(220);
    EXPECT_TRUE(gm.isWait);
    EXPECT_FLOAT_EQ(gm.gameTime, clock) << "no clock";
    EXPECT_EQ(gun->m_fireCount, fired) << "no weapon fire";
    // Enemies may still leave during the phase, so the count may fall but not rise.
    EXPECT_LE(gm.enemyCount, enemies) << "no spawns";
    EXPECT_FLOAT_EQ(gm.health, health) << "no contact damage";
    EXPECT_FALSE(gm.isVictory);
    // 3.8 s are 228 frames: the 220 above stop 8 short, and these 40 carry the run well past it.
    run.frames(40);
    EXPECT_TRUE(gm.isVictory) << "3.8 s, then the victory";
}

TEST(GameRunCore, RunClockCountsOnlyRunningTime) {
    GameRun run;
    GameManager& gm = run.gm();
    run.frames(60);
    float t = gm.gameTime;
    // The clock is one frame ahead of the 60 run here, hence 61; the tolerance is a little over
    // one frame.
    EXPECT_NEAR(t, 61 / 60.0f, 0.02f);
    // Three separate ways to stop the clock follow, each undone before the next so that it's
    // tested alone.
    gm.isWait = true;
    run.frames(60);
    EXPECT_FLOAT_EQ(gm.gameTime, t);
    gm.isWait = false;
    gm.Stop();  // the level-up window
    run.frames(60);
    EXPECT_FLOAT_EQ(gm.gameTime, t);
    gm.Resume();
    engine::Time::setTimeScale(0);  // the menu pause
    run.frames(30);
    EXPECT_FLOAT_EQ(gm.gameTime, t);
    engine::Time::setTimeScale(1);
    // Jumps to the end of the stage's time; the next frame has to switch to the boss.
    gm.gameTime = gm.maxGameTime;
    run.frames(1);
    EXPECT_TRUE(gm.isBossMode);
}

TEST(GameRunCore, AStageWithoutAGroundPlaysOnAnEmptyFieldWithAnErrorLine) {
    // The fourth argument is the stage. The whole log is searched because other error lines may
    // surround the one about the ground.
    GameRun run("Stage1", {}, 0, 7);
    bool named = false;
    for (auto& e : engine::Log::errors()) named |= e.find("No ground for stage 7") != std::string::npos;
    EXPECT_TRUE(named);
    EXPECT_TRUE(run.gm().isLive);
}
