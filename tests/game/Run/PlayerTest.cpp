/*
 * Calls the player's hit handler directly with hand-made enemies, instead of waiting for physics
 * contacts, and checks the effect on health, damage numbers, the flash and the end of the run.
 * Other tests set health or input and let frames pass to see regeneration, freezing and walking.
 * Each test, and each row of the contact table, starts its own GameRun and works through its
 * GameManager. Where the cost per step matters, the fixed-step flag is raised around the hit and
 * lowered again afterwards.
 */
#include <gtest/gtest.h>

#include "Core/AudioManager.h"
#include "Core/GameManager.h"
#include "Core/PoolManager.h"
#include "Data/CharaData.h"
#include "Data/EnemyData.h"
#include "Field/Enemy.h"
#include "Run/DamagePop.h"
#include "engine/input/Input.h"

#include <deque>
#include "Run/Player.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "support/GameRun.h"

using namespace Quillbrook::Mirelight;
using testing_support::GameRun;

namespace {
// Builds an enemy without the pool, so that attack and the die-on-contact flag can be chosen
// freely. It has 10 health and is live at once.
Enemy* makeEnemy(float atk, bool hitAndDead) {
    // A deque keeps its elements in place when one is added at the end; in a vector, growth would
    // move the records and leave earlier enemies with dangling pointers.
    static std::deque<EnemyData> records;  // outlive the enemies that point at them
    records.emplace_back();
    records.back().atk = atk;
    records.back().isHitAndDead = hitAndDead;
    auto* o = engine::SceneObject::create("Foe");
    o->setTag("Enemy");
    auto* e = o->addComponent<Enemy>();
    e->m_enemyData = &records.back();
    e->isLive = true;
    e->health = 10;
    return e;
}
// Counts active numbers whatever their value, adding each bool as 0 or 1.
int activePops(PoolManager& pool) {
    int n = 0;
    for (auto* d : pool.damagePool) n += d->object()->activeSelf();
    return n;
}
}  // namespace

TEST(GamePlayer, ContactCostsTenTimesAttackPerSecondAndShowsLostWholePoints) {
    struct Case {
        float before, atk;
        bool hitDead, invincible;
        float after;
        int pops;
    };
    // One physics step is 0.02 s: a touching enemy costs atk x 0.2 per step.
    const Case cases[] = {
        {10.2f, 2.5f, false, false, 9.7f, 1},   // ceilings 11 -> 10
        {10.0f, 0.5f, false, false, 9.9f, 0},   // ceilings 10 -> 10
        {9.9f, 4.0f, false, false, 9.1f, 0},    // ceilings 10 -> 10
        {50.0f, 12.0f, true, false, 38.0f, 1},  // dies on contact: full attack once
        {50.0f, 12.0f, true, true, 50.0f, 0},   // invincible: nothing lost, still flashes
    };
    for (const Case& c : cases) {
        // A new run for each row, so numbers and flash time left by one row cannot be counted in
        // the next.
        GameRun run;
        GameManager& gm = run.gm();
        Player* p = gm.player;
        p->isInvinsible = c.invincible;
        gm.health = c.before;
        Enemy* e = makeEnemy(c.atk, c.hitDead);
        // Makes the hit count as one physics step of contact. Rows that die on contact lose the
        // full attack instead, 50 - 12 = 38, with no share of time in it.
        engine::Time::setInFixedStep(true);
        p->_OnHit(e->object(), "Enemy");
        engine::Time::setInFixedStep(false);
        EXPECT_NEAR(gm.health, c.after, 1e-4) << c.before << " atk " << c.atk;
        EXPECT_EQ(activePops(*gm.pool), c.pops);
        EXPECT_FLOAT_EQ(p->m_damageEffectRemain, 0.1f) << "every hit flashes";
        if (c.hitDead) {
            EXPECT_FALSE(e->isLive) << "a hit-and-die enemy dies either way";
        }
    }
}

// The flash lasts 0.1 s and restarts once 0.02 s or less remains, which is 0.08 s after it began.
// At 0.05 left the hit changes nothing; at 0.02 it goes back to 0.1.
TEST(GamePlayer, FlashRestartsAtMostEveryEightHundredthsAndOtherTagsAreIgnored) {
    GameRun run;
    Player* p = run.gm().player;
    Enemy* e = makeEnemy(0.1f, false);
    engine::Time::setInFixedStep(true);
    p->_OnHit(e->object(), "Enemy");
    p->m_damageEffectRemain = 0.05f;
    p->_OnHit(e->object(), "Enemy");
    EXPECT_FLOAT_EQ(p->m_damageEffectRemain, 0.05f);
    p->m_damageEffectRemain = 0.02f;
    p->_OnHit(e->object(), "Enemy");
    EXPECT_FLOAT_EQ(p->m_damageEffectRemain, 0.1f);
    float h = run.gm().health;
    // The object still carries the Enemy tag; the tag passed as an argument is what decides, so
    // nothing is lost.
    p->_OnHit(e->object(), "Wall");
    EXPECT_FLOAT_EQ(run.gm().health, h);
    // Once the run is no longer live, even a proper enemy contact costs nothing.
    run.gm().isLive = false;
    p->_OnHit(e->object(), "Enemy");
    EXPECT_FLOAT_EQ(run.gm().health, h);
    engine::Time::setInFixedStep(false);
}

TEST(GamePlayer, FallingBelowZeroEndsTheRunAndKeepsTheFirstTwoChildren) {
    GameRun run;
    GameManager& gm = run.gm();
    // An attack of 3 that lands in full takes this to -2.5, below zero, in one hit. The fixed-step
    // flag is not needed because the cost does not depend on time.
    gm.health = 0.5f;
    Enemy* e = makeEnemy(3, true);
    gm.player->_OnHit(e->object(), "Enemy");
    EXPECT_FALSE(gm.isLive) << "GameOver clears isLive at once";
    const auto& kids = gm.player->transform().children();
    // At least three children are required, or the loop below would check nothing.
    ASSERT_GE(kids.size(), 3u);
    EXPECT_TRUE(kids[0]->object()->activeSelf());
    EXPECT_TRUE(kids[1]->object()->activeSelf());
    for (size_t i = 2; i < kids.size(); ++i) EXPECT_FALSE(kids[i]->object()->activeSelf());
    // At 60 frames a second this is about 0.67 s, enough to pass the half second before time
    // stops.
    run.frames(40);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0) << "0.5 s later the result shows and time stops";
}

// Health is set directly, so no hit is involved. Exactly zero is not below zero: the sprite
// changes, but the run stays live and regeneration can still lift the player out of it.
TEST(GamePlayer, ZeroHealthShowsTheDeadSpriteButTheRunGoesOn) {
    GameRun run;
    GameManager& gm = run.gm();
    gm.health = 0;
    gm.status.healPower = 10;
    run.frames(3);
    EXPECT_EQ(gm.player->spriter->sprite(), gm.GetPlayerData().deadSprite);
    EXPECT_TRUE(gm.isLive);
    run.frames(60);
    EXPECT_FLOAT_EQ(gm.health, 1.0f) << "one regeneration tick of healPower x 0.1";
    // The upper limit is applied by the tick too, so health of 150 comes down to 100 instead of
    // rising by 1.
    gm.health = 150;
    run.frames(60);
    EXPECT_FLOAT_EQ(gm.health, 100.0f) << "a tick lowers health above the maximum to it";
}

// Pausing makes the body kinematic and keeps its velocity in a Velocity2DTmp component on the
// object. Pauses do not nest: after two of them a single Resume makes the body dynamic again with
// its velocity of (3, 0), though one holder remains.
TEST(GamePlayer, RunWaitFreezesTheBodyAndResumeRestoresItsVelocity) {
    GameRun run;
    GameManager& gm = run.gm();
    engine::Rigidbody* body = gm.player->rigid;
    body->setVelocity({3, 0});
    Rigidbody2DExtension::Pause(body, gm.player->object());
    EXPECT_TRUE(body->isKinematic());
    EXPECT_EQ(gm.player->object()->getComponents<Velocity2DTmp>().size(), 1u);
    Rigidbody2DExtension::Pause(body, gm.player->object());
    EXPECT_EQ(gm.player->object()->getComponents<Velocity2DTmp>().size(), 2u) << "each pause adds one holder";
    Rigidbody2DExtension::Resume(body, gm.player->object());
    EXPECT_FALSE(body->isKinematic());
    EXPECT_EQ(body->velocity(), (engine::Vec2{3, 0}));
    // The holder used by Resume is still attached until the frame ends, so the count is taken
    // after one frame.
    run.frames(1);
    EXPECT_EQ(gm.player->object()->getComponents<Velocity2DTmp>().size(), 1u)
        << "one holder per resume, gone at frame end";

    // Walking stops while the field is frozen, and the facing keeps.
    engine::Vec3 before = gm.player->object()->transform().position();
    // The axis is held left during the wait and stays held after it, so the walk starts as soon as
    // the flag is cleared, without new input.
    gm.isWait = true;
    engine::Input::setScriptAxis("Horizontal", -1);
    run.frames(30);
    EXPECT_NEAR(gm.player->object()->transform().position().x, before.x, 1e-3);
    gm.isWait = false;
    run.frames(30);
    engine::Input::setScriptAxis("Horizontal", 0);
    // Walking covers about 6 units in 60 frames, so 30 frames give about 3; the limit of 2 leaves
    // room for the start.
    EXPECT_LT(gm.player->object()->transform().position().x, before.x - 2.0f);
    EXPECT_TRUE(gm.player->spriter->flipX());
    EXPECT_NEAR(gm.player->GetLastVec().x, -1, 1e-4);
}

TEST(GamePlayer, DiagonalInputWalksAtTheSameSpeed) {
    GameRun run;
    GameManager& gm = run.gm();
    // Before any input the last direction is straight up, so there is a direction to use from the
    // first frame.
    EXPECT_EQ(gm.player->GetLastVec(), (engine::Vec2{0, 1}));
    engine::Input::setScriptAxis("Horizontal", 1);
    engine::Input::setScriptAxis("Vertical", 1);
    engine::Vec3 a = gm.player->object()->transform().position();
    run.frames(60);
    engine::Input::setScriptAxis("Horizontal", 0);
    engine::Input::setScriptAxis("Vertical", 0);
    engine::Vec3 b = gm.player->object()->transform().position();
    EXPECT_NEAR((b - a).length(), 6.0f, 0.15f);
}
