// The enemy actor on the real stage scene (spawner off, player invincible):
// relocation, death frames, hits, the screen clear, the boss-destroy ring,
// homing, knockback and run waits. Physics steps are called one at a time.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "Core/AudioManager.h"
#include "Core/GameManager.h"
#include "Core/PoolManager.h"
#include "Data/EnemyData.h"
#include "Field/Enemy.h"
#include "Run/DamagePop.h"
#include "Run/Player.h"
#include "Spawner/SpawnerBase.h"
#include "Weapons/Weapon.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "support/GameRun.h"

using namespace Quillbrook::Mirelight;
using engine::Vec2;
using engine::Vec3;

namespace {

// Each test gets a fresh stage run. Offsets are measured from the player's position stored in
// SetUp, so they hold only while the player stands still.
class GameEnemy : public ::testing::Test {
protected:
    void SetUp() override {
        gm = &run.gm();
        ASSERT_NE(gm->m_spwaner, nullptr);
        testing_support::quietStage(*gm);
        player = gm->player->transform().position();
    }
    // The list has to be set before Init, which looks the kind up in it. The enemy then points
    // into that list through m_enemyData, so a test's own list must outlive the enemy's steps.
    // Without a list the enemy keeps the one it already has.
    Enemy* spawn(int kind, Vec2 offset, const EnemyDataList* list = nullptr) {
        Enemy* e = gm->pool->GetEnemy();
        if (list) e->list = list;
        e->Init(kind);
        e->rigid->setPosition({player.x + offset.x, player.y + offset.y});
        return e;
    }
    // Runs one fixedUpdate with the fixed-step flag raised, as inside the physics loop. A chase
    // only leaves a move request on the body, which PhysicsWorld::physicsStep carries out later;
    // tests that check the chase's movement must call that too.
    static void step(Enemy* e) {
        engine::Time::setInFixedStep(true);
        e->fixedUpdate();
        engine::Time::setInFixedStep(false);
    }
    Vec2 offsetOf(Enemy* e) const {
        Vec3 p = e->transform().position();
        return {p.x - player.x, p.y - player.y};
    }
    // Numbers from earlier hits may still be showing, so callers compare two counts instead of
    // relying on one.
    int activePops() const {
        int n = 0;
        for (auto* d : gm->pool->damagePool) n += d->object()->activeSelf();
        return n;
    }
    // A kind of our own: walking frames from kind 0, deadFrames death frames.
    static EnemyData record(int deadFrames, bool boss) {
        EnemyData d;
        d.sprites = {engine::SpriteLibrary::get("enemy0_walk0")};
        d.dmgSprites = {engine::SpriteLibrary::get("enemy0_hit0")};
        // deadFrames must stay within 0 to 3, as there are three names here. With 0 the kind has
        // no death animation and hides at its first step after dying.
        const char* dead[] = {"enemy0_dead0", "enemy_s1_puff0", "enemy_s1_puff1"};
        for (int i = 0; i < deadFrames; ++i) d.deadSprites.push_back(engine::SpriteLibrary::get(dead[i]));
        d.isBoss = boss;
        d.health = 10;
        return d;
    }

    testing_support::GameRun run;
    GameManager* gm = nullptr;
    Vec3 player{};
};

TEST_F(GameEnemy, FarEnemiesJumpToTheMirrorPointUnlessKnockedBackOrExempt) {
    struct Case {
        int kind;
        Vec2 offset;
        bool knockedBack, relocated;
    };
    // A distance equal to the limit, 20 across or 18 up, already relocates, and one axis out of
    // the box is enough: {4, -18} moves although its x is well inside.
    const Case cases[] = {
        {0, {20, 0}, false, true},     {0, {19.99f, 0}, false, false}, {0, {-20, 3}, false, true},
        {0, {0, 18}, false, true},     {0, {0, 17.99f}, false, false}, {0, {4, -18}, false, true},
        {0, {25, 0}, true, false},      // knocked back: pushed, never relocated
        {0, {300, -200}, false, true},  // far out: comes back inside the box, not to 300 units on the other side
        {23, {30, 0}, false, false},    // a shot that ignores the play area
    };
    for (const Case& c : cases) {
        Enemy* e = spawn(c.kind, c.offset);
        if (c.knockedBack) e->KnockBack();
        step(e);
        Vec2 o = offsetOf(e);
        std::string what = "offset " + std::to_string(c.offset.x) + "," + std::to_string(c.offset.y);
        if (!c.relocated) {
            EXPECT_NEAR(o.x, c.offset.x, 0.05f) << what;  // a knockback push is 0.02
            EXPECT_NEAR(o.y, c.offset.y, 0.01f) << what;
            e->Hide();
            continue;
        }
        // Moved by twice the distance to the player, plus an integer from -3 to
        // 2 on each axis; where that is still out of the box, just inside it.
        float jx = o.x - (-c.offset.x), jy = o.y - (-c.offset.y);
        EXPECT_LT(std::fabs(o.x), 20.0f) << what;
        EXPECT_LT(std::fabs(o.y), 18.0f) << what;
        // A value of 19.5 means the clamp acted and hid the integer, so the integer is checked
        // only otherwise. From (20, 0) the mirror point is x = -20: adding 2 gives -18 and jx = 2,
        // while adding -1 gives -21, which is pulled in to -19.5.
        if (std::fabs(o.x) != 19.5f) {
            EXPECT_EQ(jx, std::round(jx)) << what;
            EXPECT_GE(jx, -3) << what;
            EXPECT_LE(jx, 2) << what;
        }
        if (std::fabs(o.y) != 17.5f) {
            EXPECT_EQ(jy, std::round(jy)) << what;
            EXPECT_GE(jy, -3) << what;
            EXPECT_LE(jy, 2) << what;
        }
        // The chase move of the same step starts from the new place, not the old one.
        Vec2 before = o;
        // A chase target worked out before the relocation would drag the enemy back across the box
        // here; a normal step stays below 0.1.
        engine::PhysicsWorld::instance().physicsStep(engine::Time::fixedDeltaTime());
        Vec2 after = offsetOf(e);
        EXPECT_LT(std::hypot(after.x - before.x, after.y - before.y), 0.1f) << what;
        e->Hide();
    }
}

TEST_F(GameEnemy, DeathFramesRunAtTenASecondThenTheEnemyHides) {
    EnemyDataList list;
    list.List = {record(3, false)};
    Enemy* e = spawn(0, {5, 0}, &list);
    // Read after the spawn, so it includes this enemy. Dead leaves the count alone; it drops when
    // the enemy hides.
    int counted = gm->enemyCount;
    e->Dead();
    EXPECT_FALSE(e->isLive);
    // The body leaves physics at once while the sprite plays on, so a dying enemy can no longer be
    // touched or pushed.
    EXPECT_FALSE(e->coll->enabled());
    EXPECT_FALSE(e->rigid->simulated());
    // Steps of 0.02 s: frame 0 until 0.075 s, 1 until 0.175 s, 2 until 0.275 s.
    const char* expected[] = {"enemy0_dead0",   "enemy0_dead0",   "enemy0_dead0",   "enemy_s1_puff0", "enemy_s1_puff0",
                              "enemy_s1_puff0", "enemy_s1_puff0", "enemy_s1_puff0", "enemy_s1_puff1", "enemy_s1_puff1",
                              "enemy_s1_puff1", "enemy_s1_puff1", "enemy_s1_puff1"};
    // A frame changes at the first step past its limit: step 4 is at 0.08 s and shows the second
    // frame, step 9 is at 0.18 s and shows the third.
    for (int i = 0; i < 13; ++i) {
        step(e);
        EXPECT_EQ(e->spriter->sprite().name, expected[i]) << "step " << i + 1;
        EXPECT_TRUE(e->object()->activeSelf());
        EXPECT_EQ(gm->enemyCount, counted) << "a dying enemy is still counted";
    }
    step(e);  // 0.28 s
    EXPECT_FALSE(e->object()->activeSelf());
    EXPECT_EQ(gm->enemyCount, counted - 1);
}

TEST_F(GameEnemy, ABossLoopsItsDeathFramesAndOneWithoutFramesHidesAtOnce) {
    EnemyDataList list;
    list.List = {record(2, true), record(0, true)};
    Enemy* boss = spawn(0, {0, 5}, &list);
    boss->Dead();
    step(boss);
    EXPECT_TRUE(gm->isBossDestroy) << "the first step after death starts the boss-destroy phase";
    for (int i = 0; i < 60; ++i) step(boss);
    EXPECT_TRUE(boss->object()->activeSelf()) << "the frames loop while the field is swept";
    // Sixty steps are 1.2 s, several rounds of two frames, so a value this small shows that the
    // timer starts over with the loop.
    EXPECT_LT(boss->m_elasedTime, 0.2f);

    // The first boss left isBossDestroy set, which would make the last check pass by itself, and a
    // wait still on would freeze the next step.
    gm->isBossDestroy = false;
    gm->isWait = false;
    Enemy* bare = spawn(1, {0, -5}, &list);
    int counted = gm->enemyCount;
    bare->Dead();
    step(bare);
    EXPECT_FALSE(bare->object()->activeSelf());
    EXPECT_EQ(gm->enemyCount, counted - 1);
    EXPECT_TRUE(gm->isBossDestroy) << "hidden at once, its death still ends the stage";
}

TEST_F(GameEnemy, HitsScaleByTheDamageBonusAndOnlyPositiveOnesShowANumber) {
    struct Case {
        float value;
        int damageBonus;
        float healthAfter;
        int pops;
    };
    // The bonus is a percentage: 2 with a bonus of 50 becomes 2 * 1.5 = 3 and takes 8 down to 5,
    // the same as a plain 3. A hit of 0 stays 0 under any bonus.
    const Case cases[] = {{0, 0, 8, 0}, {0, 50, 8, 0}, {2, 50, 5, 1}, {3, 0, 5, 1}};
    for (const Case& c : cases) {
        Enemy* e = spawn(0, {3, 0});
        // Set after Init, so the results do not depend on the kind's data, and high enough that
        // every case survives.
        e->health = e->maxHealth = 8;
        gm->status.damage = c.damageBonus;
        int pops = activePops();
        int hits = AudioManager::instance->m_hitCount;
        e->Damage(c.value);
        EXPECT_FLOAT_EQ(e->health, c.healthAfter) << c.value;
        EXPECT_EQ(activePops() - pops, c.pops) << c.value;
        EXPECT_EQ(AudioManager::instance->m_hitCount, hits + 1) << "every surviving hit counts a hit sound";
        e->Hide();
    }
    gm->status.damage = 0;

    // Unlike in the loop above, health is left as kind 0's data gives it, so changing that data
    // can break the exact kill below.
    Enemy* e = spawn(0, {3, 0});
    int kills = gm->kill, deaths = AudioManager::instance->m_enemyDeadCount, gems = gm->pool->expCount;
    e->Damage(8);  // exactly its health: a kill
    EXPECT_FALSE(e->isLive);
    EXPECT_EQ(gm->kill, kills + 1);
    EXPECT_EQ(AudioManager::instance->m_enemyDeadCount, deaths + 1);
    EXPECT_EQ(gm->pool->expCount, gems + 1);
    // Counted after the kill, so a number shown by the killing hit itself is not mistaken for one
    // from the hits on the dying enemy.
    int pops = activePops();
    e->Damage(5);  // dying: nothing
    // A second Dead must not pay out again: the kill count below stays at one more than before.
    e->Dead();
    EXPECT_EQ(activePops(), pops);
    EXPECT_FLOAT_EQ(e->health, 0);
    EXPECT_EQ(gm->kill, kills + 1);
}

TEST_F(GameEnemy, TheScreenClearKillsEveryoneButTheBoss) {
    EnemyDataList list;
    list.List = {record(1, false), record(1, true)};
    Enemy* a = spawn(0, {3, 0}, &list);
    Enemy* b = spawn(0, {-3, 2}, &list);
    Enemy* boss = spawn(1, {0, 6}, &list);
    int kills = gm->kill, gems = gm->pool->expCount;
    // Pay may sit in m_addMoney or in the static Money, so only their sum is compared, before and
    // after.
    float money = gm->m_addMoney + static_cast<float>(GameManager::Money);
    gm->getAllNotingTime = 2;
    // The clear takes effect in each enemy's own step; an enemy that is not stepped would stay
    // alive.
    for (Enemy* e : {a, b, boss}) step(e);
    EXPECT_FALSE(a->isLive);
    EXPECT_FALSE(b->isLive);
    EXPECT_TRUE(boss->isLive);
    EXPECT_EQ(gm->kill, kills + 2);
    EXPECT_EQ(gm->pool->expCount, gems + 2);
    // Two kills at 0.2 each, times the bonus plus one: 0.4 with a moneyBonus of 0, 0.8 with 1. The
    // surviving boss pays nothing.
    float paid = 2 * 0.2f * static_cast<float>(gm->status.moneyBonus + 1);
    EXPECT_NEAR(gm->m_addMoney + static_cast<float>(GameManager::Money), money + paid, 1e-4f);
}

TEST_F(GameEnemy, TheBossDestroyRingWidensAtTenUnitsASecond) {
    Enemy* near = spawn(0, {3, 0});
    Enemy* far = spawn(0, {25, 0});
    gm->isBossDestroy = true;
    gm->bossDeadPos = player;
    // The radius is ten times this value: 2.49 gives 24.9, just short of the enemy at 25, and 2.5
    // gives exactly 25, which already counts as reached.
    gm->bossDeadElapsedTime = 2.49f;
    step(near);
    step(far);
    EXPECT_FALSE(near->isLive);
    EXPECT_TRUE(far->isLive);
    EXPECT_NEAR(offsetOf(far).x, 25, 1e-4f) << "no chase and no relocation during the ring";
    gm->bossDeadElapsedTime = 2.5f;
    step(far);
    EXPECT_FALSE(far->isLive);
}

TEST_F(GameEnemy, AHomingShotBendsItsDirectionByEightPercentAStep) {
    Enemy* e = spawn(3, {0, -10});  // the player lies at offset (0, 10) from it
    // The offset to the player goes in at full length, not normalised: (1, 0) * 0.92 + (0, 10) *
    // 0.08 = (0.92, 0.8). A player farther away therefore bends the shot more.
    e->DirVec = {1, 0};
    step(e);
    EXPECT_NEAR(e->DirVec.x, 0.92f, 1e-5f);
    EXPECT_NEAR(e->DirVec.y, 0.8f, 1e-4f);
    engine::PhysicsWorld::instance().physicsStep(engine::Time::fixedDeltaTime());
    Vec2 o = offsetOf(e);
    // The move is DirVec times this distance, again without normalising, so a DirVec about 1.22
    // long carries the shot that much farther in a step.
    float k = e->speed * engine::Time::fixedDeltaTime();
    EXPECT_NEAR(o.x, 0.92f * k, 1e-4f);
    EXPECT_NEAR(o.y, -10 + 0.8f * k, 1e-4f);
    EXPECT_NEAR(e->rigid->velocity().length(), 0, 1e-5f) << "the chase leaves no momentum";
}

TEST_F(GameEnemy, KnockBackPushesAwayWithoutChasingOrTurning) {
    Enemy* e = spawn(0, {2, 0});
    e->KnockBack();
    EXPECT_FLOAT_EQ(e->m_knockBackTime, 0.1f);
    EXPECT_FLOAT_EQ(e->m_knockbackVec.x, 1);
    // The push changes the position within the step itself, so no physicsStep is needed before the
    // offset is read: 2 + 1 * 0.02 = 2.02.
    step(e);
    EXPECT_NEAR(offsetOf(e).x, 2.02f, 1e-4f) << "1 unit a second";
    EXPECT_FALSE(e->rigid->hasMoveRequest());
    EXPECT_FALSE(e->spriter->flipX()) << "no turning while pushed";
    EXPECT_EQ(e->spriter->sprite().name, "enemy0_hit0");

    // An enemy that was not knocked back serves as the comparison: it requests a move and turns,
    // so the push is what held both back above.
    Enemy* f = spawn(0, {3, 1});
    step(f);
    EXPECT_TRUE(f->rigid->hasMoveRequest());
    EXPECT_TRUE(f->spriter->flipX()) << "frames face right; a player on the left flips them";

    e->object()->setActive(false);
    // The first knockback has left time on the clock; only from zero can the check tell an ignored
    // call from a renewed one.
    e->m_knockBackTime = 0;
    e->KnockBack();
    EXPECT_FLOAT_EQ(e->m_knockBackTime, 0) << "ignored while switched off";
}

TEST_F(GameEnemy, ARunWaitFreezesTheEnemyAndAFlyingKindGetsItsColliderAtItsFirstStep) {
    Enemy* flyer = spawn(2, {4, 0});  // kind 2 flies
    EXPECT_FALSE(flyer->coll->enabled());
    gm->isWait = true;
    // A step during a wait does not count as the first one: the collider stays off and the body
    // turns kinematic, so physics cannot push it.
    step(flyer);
    EXPECT_FALSE(flyer->coll->enabled());
    EXPECT_TRUE(flyer->rigid->isKinematic());
    EXPECT_FALSE(flyer->rigid->hasMoveRequest());
    gm->isWait = false;
    // One step after the wait undoes all of it: collider on, body no longer kinematic, chase
    // requested.
    step(flyer);
    EXPECT_TRUE(flyer->coll->enabled());
    EXPECT_FALSE(flyer->rigid->isKinematic());
    EXPECT_TRUE(flyer->rigid->hasMoveRequest());
}

TEST_F(GameEnemy, AnEmptyOrMissingIdIsLoggedAndPlayedAsKindZero) {
    EnemyDataList list;
    list.List = {record(1, false), EnemyData{}};
    // Two ways to miss: entry 1 exists but is marked empty, and 99 lies past the end. Both fall
    // back to entry 0, which must therefore be a usable record.
    list.List[1].empty = true;
    // Cleared first, so errors logged while the stage was loading cannot satisfy the search below.
    engine::Log::clear();
    Enemy* e = spawn(1, {3, 0}, &list);
    EXPECT_EQ(e->m_enemyData, &list.List[0]);
    Enemy* f = spawn(99, {-3, 0}, &list);
    EXPECT_EQ(f->m_enemyData, &list.List[0]);
    std::vector<std::string> errors = engine::Log::errors();
    EXPECT_NE(std::find(errors.begin(), errors.end(), "該当IDなし 1"), errors.end());
    EXPECT_NE(std::find(errors.begin(), errors.end(), "該当IDなし 99"), errors.end());
}

}  // namespace

// A kind with a lifetime of its own (what bosses make) leaves the field when
// it runs out: quietly, as nobody beat it, and the instance's next life as a
// kind without one lasts until it is killed.
TEST_F(GameEnemy, AKindWithALifetimeLeavesQuietlyAndItsInstanceForgetsIt) {
    EnemyDataList list;
    list.List = {record(1, false), record(1, false)};
    // Changed before the spawn, because Init is what reads the lifetime and sets isAliveTime.
    list.List[0].aliveTime = 0.1f;
    Enemy* e = spawn(0, {5, 0}, &list);
    EXPECT_TRUE(e->isAliveTime);
    const int kills = gm->kill, gems = gm->pool->expCount;
    const float coins = gm->m_addMoney + static_cast<float>(GameManager::Money);
    for (int i = 0; i < 4; ++i) step(e);
    EXPECT_TRUE(e->isLive) << "0.08 s of its 0.1";
    // The fifth step completes the lifetime: 5 * 0.02 = 0.1 s.
    step(e);
    EXPECT_FALSE(e->isLive);
    EXPECT_EQ(gm->kill, kills);
    EXPECT_EQ(gm->pool->expCount, gems);
    EXPECT_EQ(gm->m_addMoney + static_cast<float>(GameManager::Money), coins);
    // Stops as soon as the enemy hides; ten steps are 0.2 s, enough for its single death frame.
    for (int i = 0; i < 10 && e->object()->activeSelf(); ++i) step(e);
    EXPECT_FALSE(e->object()->activeSelf()) << "its death frame, then back to the pool";

    // The pool hands back the very same instance, which is how an old lifetime could leak into a
    // new life.
    EXPECT_EQ(gm->pool->GetEnemy(), e);
    e->Place({player.x + 5, player.y, 0});
    e->Init(1);
    EXPECT_FALSE(e->isAliveTime) << "the template gave it no lifetime";
    // Twenty steps are 0.4 s, four times the old lifetime.
    for (int i = 0; i < 20; ++i) step(e);
    EXPECT_TRUE(e->isLive);
}
