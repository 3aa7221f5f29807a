#include <gtest/gtest.h>

#include <algorithm>

#include "Core/GameManager.h"
#include "Core/PoolManager.h"
#include "Field/Enemy.h"
#include "Input/InputEx.h"
#include "Items/LevelUp.h"
#include "Run/DamagePop.h"
#include "Run/ExpScript.h"
#include "Run/Player.h"
#include "Spawner/SpawnerBase.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextBlock.h"
#include "support/GameRun.h"

using namespace Quillbrook::Mirelight;
using testing_support::GameRun;

TEST(GamePool, GemsAreCapturedFlyOutThenHomeAndGiveExperience) {
    GameRun run;
    GameManager& gm = run.gm();
    PoolManager& pool = *gm.pool;
    engine::Vec3 player = gm.player->object()->transform().position();
    // Two units right of the player: inside the 3-unit capture radius.
    pool.CreateExp(player + engine::Vec3{2, 0, 0}, 1);
    ExpNode* gem = pool.Active;
    ASSERT_NE(gem, nullptr);
    EXPECT_EQ(gem->boundPos.x, player.x + 6) << "bound point 4 units further out";
    run.frames(1);
    EXPECT_TRUE(gem->m_isFolloing);
    float farthest = 0;
    int framesToCollect = 0;
    while (pool.expCount > 0 && framesToCollect < 200) {
        run.frames(1);
        ++framesToCollect;
        if (pool.expCount > 0) farthest = std::max(farthest, gem->p.x - player.x);
    }
    EXPECT_GT(farthest, 2.5f) << "it recoils outward before homing in";
    EXPECT_EQ(pool.expCount, 0);
    EXPECT_LE(framesToCollect, 91) << "collected at the latest 1.5 s after capture";
    EXPECT_FLOAT_EQ(gm.exp, 1.0f);

    // A gem far outside the radius rests.
    pool.CreateExp(player + engine::Vec3{10, 0, 0}, 5);
    run.frames(30);
    EXPECT_EQ(pool.expCount, 1);
    EXPECT_FALSE(pool.Active->m_isFolloing);
    EXPECT_EQ(pool.Active->exp, 5);
    EXPECT_EQ(pool.drawnLarge(), 1u);
    EXPECT_EQ(pool.drawnSmall(), 0u);
    gm.GetAllItem();  // the magnet: every gem flies in
    run.frames(120);
    EXPECT_EQ(pool.expCount, 0);
    EXPECT_FLOAT_EQ(gm.exp, 6.0f - 3.0f) << "6 experience: one level (3) gained, 3 left";
    EXPECT_EQ(gm.level, 1);
}

TEST(GamePool, AFullFieldMergesDropsIntoTheNewestGemAndWaitHidesGems) {
    GameRun run;
    PoolManager& pool = *run.gm().pool;
    for (int i = 0; i < PoolManager::kMaxGems; ++i) pool.CreateExp({50.0f + i % 30, 50.0f + i / 30, 0}, 1);
    EXPECT_EQ(pool.expCount, 1024);
    ExpNode* newest = pool.Active;
    pool.CreateExp({0, 0, 0}, 3);
    EXPECT_EQ(pool.expCount, 1024);
    EXPECT_EQ(newest->exp, 4);
    run.frames(1);
    EXPECT_EQ(pool.drawnSmall() + pool.drawnLarge(), 1024u);
    EXPECT_EQ(pool.drawnLarge(), 1u);
    run.gm().isWait = true;
    run.frames(1);
    EXPECT_EQ(pool.drawnSmall() + pool.drawnLarge(), 0u) << "no gem is drawn during a run wait";
    run.gm().isWait = false;
    run.gm().AllNothing();  // the holy bomb: gems vanish without experience
    run.frames(2);
    EXPECT_EQ(pool.expCount, 0);
    EXPECT_FLOAT_EQ(run.gm().exp, 0);
}

TEST(GamePool, PooledObjectsComeBackFirstFreeFirst) {
    GameRun run;
    PoolManager& pool = *run.gm().pool;
    DamagePop* a = pool.GetDamagePop();
    DamagePop* b = pool.GetDamagePop();
    ASSERT_NE(a, nullptr);
    EXPECT_NE(a, b) << "taking twice without switching off gives two objects";
    a->object()->setActive(false);
    EXPECT_EQ(pool.GetDamagePop(), a);
    EXPECT_EQ(pool.damagePool.size(), 2u);
    EXPECT_EQ(pool.GetIndex(nullptr), -1);

    // An enemy handed out again stays one entry of the list every sweep walks.
    run.gm().m_spwaner->setEnabled(false);
    Enemy* e = pool.GetEnemy();
    ASSERT_NE(e, nullptr);
    for (int reuse = 0; reuse < 3; ++reuse) {
        e->object()->setActive(false);
        ASSERT_EQ(pool.GetEnemy(), e);
    }
    EXPECT_EQ(std::count(pool.enemyLoop.begin(), pool.enemyLoop.end(), e), 1);
}

TEST(GamePool, DamageNumbersUseTheirDigitSetAndLeaveAfterPointEightSeconds) {
    GameRun run;
    DamagePop* pop = run.gm().pool->GetDamagePop();
    auto shown = [&](int i) { return pop->m_srs[i]->sprite(); };
    pop->SetValue(42);
    EXPECT_EQ(shown(0), pop->m_sprites[2]);
    EXPECT_EQ(shown(1), pop->m_sprites[4]);
    EXPECT_FALSE(shown(2));
    pop->SetValue(7);
    EXPECT_EQ(shown(0), pop->m_sprites2[7]);
    pop->SetValue(1234);
    EXPECT_EQ(shown(0), pop->m_sprites3[9]);
    EXPECT_EQ(shown(2), pop->m_sprites3[9]);
    pop->SetValue(5, true);
    EXPECT_EQ(shown(0), pop->m_sprites4[5]) << "the player's numbers have a set of their own";
    EXPECT_NE(pop->m_sprites4[5], pop->m_sprites3[5]) << "damage taken never looks like a big hit";
    pop->SetValue(0);
    EXPECT_FALSE(shown(0));
    run.frames(47);
    EXPECT_TRUE(pop->object()->activeSelf()) << "a zero stays on for its 0.8 s, showing nothing";
    run.frames(3);
    EXPECT_FALSE(pop->object()->activeSelf());
}

TEST(GamePool, DamageNumbersGoOutInBatchesNotAsSprites) {
    GameRun run;
    GameManager& gm = run.gm();
    if (gm.m_spwaner) gm.m_spwaner->setEnabled(false);  // no kills: no gems come and go meanwhile
    engine::Renderer& r = engine::Renderer::instance();
    // The run's texts fill in over the first frames (a slow build takes more
    // of them): the frame to compare with draws them all.
    run.frames(1);
    for (int i = 0; i < 600 && engine::TextBlock::heldBackCount() > 0; ++i) run.frames(1);
    ASSERT_EQ(engine::TextBlock::heldBackCount(), 0);
    const engine::RenderStats before = r.lastFrame();
    const engine::Vec3 p = gm.player->transform().position();
    for (int i = 0; i < 200; ++i) {
        DamagePop* pop = gm.pool->GetDamagePop();
        pop->SetValue(100 + i);  // three digits each
        pop->t->setPosition({p.x - 3 + 0.03f * i, p.y + 2, 0});
    }
    run.frames(1);
    const engine::RenderStats& now = r.lastFrame();
    EXPECT_EQ(now.sprites, before.sprites) << "digits are no sprites of their own";
    EXPECT_EQ(now.instances - before.instances, 600);
    EXPECT_LE(now.drawCalls, before.drawCalls + 1) << "every digit lies on one atlas page";
    // A number that ends takes its digits out of the batches.
    run.frames(50);
    EXPECT_EQ(r.lastFrame().instances, before.instances);
}

// Ten captured gems in flight when the first opens the level-up window: the
// window holds the time scale at 0, and nothing flies on until it closes, so
// every gem's experience arrives once the run is live again.
TEST(GamePool, GemsInFlightWaitForTheLevelUpWindowAndNoneIsLost) {
    GameRun run;
    GameManager& gm = run.gm();
    PoolManager& pool = *gm.pool;
    testing_support::quietStage(gm);
    gm.exp = 2;  // level 0 needs 3: the first gem that lands opens the window
    engine::Vec3 player = gm.player->object()->transform().position();
    for (int i = 0; i < 10; ++i) pool.CreateExp(player + engine::Vec3{1.0f + 0.1f * i, 0.2f * i, 0}, 1);
    run.frames(1);
    for (ExpNode* n = pool.Active; n; n = n->Next) ASSERT_TRUE(n->m_isFolloing);

    int frames = 0;
    while (!gm.uiLevelUp->isShown() && frames++ < 200) run.frames(1);
    ASSERT_TRUE(gm.uiLevelUp->isShown());
    const int flying = pool.expCount;
    EXPECT_GE(flying, 5) << "the rest are still on their way";
    std::vector<engine::Vec3> at;
    for (ExpNode* n = pool.Active; n; n = n->Next) at.push_back(n->p);
    run.frames(30);
    EXPECT_EQ(pool.expCount, flying) << "no gem lands while the window is open";
    size_t i = 0;
    for (ExpNode* n = pool.Active; n; n = n->Next, ++i) EXPECT_EQ(n->p, at[i]) << "gem " << i << " moved";
    EXPECT_EQ(pool.drawnSmall(), static_cast<size_t>(flying)) << "they are still drawn";

    // Pick until the run is live and the gems are home; every gem counted.
    for (int f = 0; f < 600 && (pool.expCount > 0 || !gm.isLive); ++f) {
        if (gm.uiLevelUp->isShown() && !gm.uiLevelUp->IsLock()) InputEx::SetEnter();
        run.frames(1);
    }
    EXPECT_EQ(pool.expCount, 0);
    float banked = gm.exp;
    for (int lv = 0; lv < gm.level; ++lv) banked += static_cast<float>(GameManager::NextExpForLevel(lv));
    EXPECT_FLOAT_EQ(banked, 2.0f + 10.0f) << "the 2 we started with and all ten gems";
}
