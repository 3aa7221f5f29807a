// Bullets: hits and pierce, pausing, life, follow-ups, area ticks, the play
// area, animation and trails, and the templates the weapons rely on.
#include <cmath>

#include "Prefabs/Weapons/BulletPrefabs.h"
#include "Weapons/AreaBullet.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Weapons/WeaponTestBench.h"

using namespace weapon_bench;

namespace {
// Three still enemies in a row to the player's right, 2.5 units apart.
std::vector<Enemy*> row(Bench& b) {
    engine::Vec3 p = b.playerPos();
    return {b.enemy({p.x + 3, p.y}), b.enemy({p.x + 5.5f, p.y}), b.enemy({p.x + 8, p.y})};
}
// The comparison yields 0 or 1 and is summed, so this counts enemies that lost health, not blows:
// one struck twice still adds 1.
int hitCount(const std::vector<Enemy*>& es) {
    int n = 0;
    for (Enemy* e : es) n += e->health < e->maxHealth;
    return n;
}
}  // namespace

TEST(GameBullet, PierceCountsHitsAndDontBreakPassesThrough) {
    struct Case {
        int per;
        bool dontBreak;
        int hits;
        bool alive;
        int perAfter;
    };
    // Columns follow Case: each hit takes one from per, and a breakable bullet ends when per falls
    // below zero. With per 2 it goes 2, 1, 0, -1, so the third enemy is the last one hit; the
    // unbreakable bullet runs from 0 to -3 and stays active.
    const Case cases[] = {{0, false, 1, false, -1},
                          {2, false, 3, false, -1},
                          {1, false, 2, false, -1},
                          {0, true, 3, true, -3}};
    for (const Case& c : cases) {
        Bench b;
        auto es = row(b);
        Bullet* x = b.bullet("Bullet_2", {b.playerPos().x, b.playerPos().y});
        x->isDontBreak = c.dontBreak;
        x->Init(1, c.per, -90.0f, 100);  // to the right
        // Forty frames at 60 a second are 0.67 s, about 13 units at 20 units a second: past the
        // last enemy at 8 units, yet short of the bullet's 2 s life.
        b.frames(40);
        SCOPED_TRACE("per " + std::to_string(c.per) + (c.dontBreak ? " unbreakable" : ""));
        EXPECT_EQ(hitCount(es), c.hits);
        EXPECT_EQ(x->object()->activeSelf(), c.alive);
        EXPECT_EQ(x->per, c.perAfter);
        EXPECT_FLOAT_EQ(es[0]->health, es[0]->maxHealth - 1);
    }
}

TEST(GameBullet, ARunWaitParksTheVelocityAndGivesBackExactlyIt) {
    Bench b;
    Bullet* x = b.bullet("Bullet_2", {0, 0});
    x->Init(1, 0, 30.0f, 100);
    b.frames(3);
    engine::Vec2 v = x->rigid->velocity();
    ASSERT_GT(v.length(), 19.0f);
    float life = x->m_remainLifeTime;
    b.gm().isWait = true;
    // The bullet parks during this frame, so the position to compare with is read after it, not
    // before.
    b.frames(1);
    engine::Vec3 parkedAt = x->object()->transform().position();
    b.frames(30);
    EXPECT_TRUE(x->m_isStop);
    EXPECT_EQ(x->m_tempVelo, v);
    EXPECT_EQ(x->rigid->velocity(), engine::Vec2{});
    EXPECT_FLOAT_EQ(x->m_remainLifeTime, life) << "no ageing while the run waits";
    engine::Vec3 still = x->object()->transform().position();
    EXPECT_NEAR(still.x, parkedAt.x, 1e-4);
    EXPECT_NEAR(still.y, parkedAt.y, 1e-4);
    b.gm().isWait = false;
    b.frames(1);
    EXPECT_FALSE(x->m_isStop);
    EXPECT_EQ(x->rigid->velocity(), v);

    // A bullet that ends while parked starts its next life with its own launch.
    b.gm().isWait = true;
    b.frames(1);
    // Dead comes while the 30 degree velocity is still parked. Were it given back in the next
    // life, x would be -sin(30) * 20 = -10; the new launch at 90 degrees must show -20.
    x->Dead();
    b.gm().isWait = false;
    Bullet* again = b.bullet("Bullet_2", {0, 0});
    ASSERT_EQ(again, x) << "the pool hands the same one out";
    again->Init(1, 0, 90.0f, 100);
    b.frames(2);
    EXPECT_NEAR(again->rigid->velocity().x, -20.0f, 1e-3);
}

TEST(GameBullet, LifeStopsAtTimeScaleZeroAndContinuesAfter) {
    Bench b;
    Bullet* x = b.bullet("Bullet_15", {3, 3});  // a 0.5 s burst
    x->Init(1, 999, 100);
    b.frames(15);
    EXPECT_NEAR(x->m_remainLifeTime, 0.25f, 1e-4);
    engine::Time::setTimeScale(0);
    b.frames(120);
    EXPECT_TRUE(x->object()->activeSelf());
    EXPECT_NEAR(x->m_remainLifeTime, 0.25f, 1e-4);
    engine::Time::setTimeScale(1);
    // 14 frames take 0.233 s of the 0.25 s left, so the burst is still there; the two after them
    // carry it past the end without depending on rounding.
    b.frames(14);
    EXPECT_TRUE(x->object()->activeSelf());
    b.frames(2);
    EXPECT_FALSE(x->object()->activeSelf());
}

TEST(GameBullet, TheBombLeavesItsBlastWhereItEndsWithItsDamage) {
    for (bool onEnemy : {true, false}) {
        Bench b;
        engine::Vec3 p = b.playerPos();
        Enemy* e = onEnemy ? b.enemy({p.x - 4, p.y}) : nullptr;
        Bullet* bomb = b.bullet("Bullet_16", {p.x, p.y});
        // With the bomb turned to 90, the check for rotation 0 below shows that the blast does not
        // take over its heading.
        bomb->object()->transform().setRotation(90);
        bomb->Init(7, 0, 90.0f, 100);  // to the left
        engine::Vec3 endedAt{};
        for (int f = 0; f < 120 && bomb->object()->activeSelf(); ++f) {
            // Read before each frame, this ends up as the last place seen before the frame that
            // finished the bomb, hence the half unit allowed below.
            endedAt = bomb->object()->transform().position();
            b.frames(1);
        }
        SCOPED_TRACE(onEnemy ? "broken on an enemy" : "life over");
        ASSERT_FALSE(bomb->object()->activeSelf());
        auto blasts = b.activeBullets("Bullet_16_Blast");
        ASSERT_EQ(blasts.size(), 1u);
        AreaBullet* blast = dynamic_cast<AreaBullet*>(blasts[0]);
        ASSERT_NE(blast, nullptr);
        EXPECT_FLOAT_EQ(blast->damage, 7);
        EXPECT_EQ(blast->per, 999);
        EXPECT_FLOAT_EQ(blast->object()->transform().rotation(), 0);
        engine::Vec3 q = blast->object()->transform().position();
        EXPECT_LT(std::hypot(q.x - endedAt.x, q.y - endedAt.y), 0.5f);
        b.frames(3);
        if (e) {
            EXPECT_LT(e->health, e->maxHealth - 7) << "the bomb and then its blast hit";
        } else {
            EXPECT_LT(q.y, p.y - 1) << "the pull bent its way down";
        }
    }
}

TEST(GameBullet, AreaTicksFallEveryFifteenHundredthsOfPlay) {
    Bench b;
    // At 50 frames a second a frame is 0.02 s, so 0.15 s is 7.5 frames and the gaps must be 7 or
    // 8.
    engine::Time::setTargetFrameRate(50);  // one physics step a frame
    Enemy* e = b.enemy({6, 6});
    AreaBullet* aura = dynamic_cast<AreaBullet*>(b.bullet("Bullet_22", {6, 6}));
    ASSERT_NE(aura, nullptr);
    aura->Init(1, 999, 100);
    std::vector<int> tickFrames;
    // 155 frames are 3.1 s: the twentieth tick is due at 3.0 s and the twenty-first not before
    // 3.15 s.
    for (int f = 1; f <= 155; ++f) {
        b.frames(1);
        // The count is nonzero just in the frame where a tick falls, so it must be read after each
        // single frame.
        if (aura->m_areaDamageCount) tickFrames.push_back(f);
    }
    ASSERT_EQ(tickFrames.size(), 20u) << "3 s of play";
    EXPECT_GE(tickFrames[0] * 0.02f, 0.15f - 1e-4f);
    EXPECT_LE(tickFrames[0] * 0.02f, 0.17f);
    for (size_t i = 1; i < tickFrames.size(); ++i) {
        int gap = tickFrames[i] - tickFrames[i - 1];
        EXPECT_TRUE(gap == 7 || gap == 8) << "tick " << i;
    }
    // One hit when it first touched, then one per tick.
    EXPECT_FLOAT_EQ(e->maxHealth - e->health, 1 + 20.0f);
    EXPECT_EQ(aura->per, 999 - 21);
    EXPECT_TRUE(aura->object()->activeSelf()) << "pierce never ends an area bullet";

    // While the run waits its clock runs at the frame time alone: half the ticks.
    b.gm().isWait = true;
    int ticks = 0;
    // 75 frames are 1.5 s, which would hold ten ticks in play; five means one every 0.3 s.
    for (int f = 0; f < 75; ++f) {
        b.frames(1);
        ticks += aura->m_areaDamageCount;
    }
    EXPECT_EQ(ticks, 5);
    b.gm().isWait = false;
    // The frame rate is static state that outlives this Bench, and other tests count their frames
    // in sixtieths of a second.
    engine::Time::setTargetFrameRate(60);
}

TEST(GameBullet, LeavingThePlayAreaEndsFlyingBulletsOnly) {
    Bench b;
    engine::Vec3 p = b.playerPos();
    Bullet* out = b.bullet("Bullet_2", {p.x, p.y});
    out->Init(1, 0, 0.0f, 100);  // straight up at 20 units a second, 2 s to live
    Bullet* kept = b.bullet("Bullet_2", {p.x, p.y});
    kept->Init(1, 0, 0.0f, 100);
    // Set after Init, whose second argument is the starting pierce and would overwrite the marker.
    kept->per = -100;
    int frames = 0;
    while (out->object()->activeSelf() && frames < 120) {
        b.frames(1);
        ++frames;
    }
    // The position stays readable after the bullet is deactivated. Covering 20 to 25 units takes 1
    // to 1.25 s, well inside the 2 s life, so the twin with the same life is still flying.
    float distance = out->object()->transform().position().y - p.y;
    EXPECT_LT(frames, 120) << "ended by the area, not by its life";
    EXPECT_GT(distance, 20.0f);
    EXPECT_LT(distance, 25.0f);
    EXPECT_TRUE(kept->object()->activeSelf()) << "a pierce of -100 ignores the area";

    // Melee projectiles have no body of their own: they never meet the area.
    Bullet* blade = b.bullet("Bullet_0", {p.x + 3, p.y});
    blade->Init(1, 0, 100);
    b.frames(2);
    blade->object()->transform().setPosition({p.x + 60, p.y, 0});
    b.frames(10);
    EXPECT_TRUE(blade->object()->activeSelf());
}

TEST(GameBullet, MeleeTemplatesNeverEndOnTheirOwnAndBurstsStayPut) {
    Bench b;
    for (const char* name : {"Bullet_0", "Bullet_19", "Bullet_20", "Bullet_22"}) {
        Bullet* x = b.bullet(name, {0, 0});
        SCOPED_TRACE(name);
        EXPECT_TRUE(x->isDontLifeLose);
        EXPECT_TRUE(x->isDontBreak);
        EXPECT_EQ(x->rigid, nullptr);
    }
    for (const char* name : {"Bullet_6", "Bullet_15", "Bullet_16_Blast"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(b.bullet(name, {0, 0})->rigid, nullptr);
    }
    // Every weapon's projectile is a pool kind, and the chest box is kind 9.
    for (const ItemData& d : ItemDataList::main().List) {
        if (!d.projectile) continue;
        EXPECT_GE(b.pool().GetIndex(d.projectile), 0) << d.itemId;
        EXPECT_TRUE(d.projectile->hasBuilder()) << d.itemId;
    }
    EXPECT_EQ(b.pool().templates.at(9), engine::Prefab::named("ChestBox"));
}

TEST(GameBullet, AnimationLoopsAtTenFramesASecondAndTheTrailLagsBehind) {
    Bench b;
    Bullet* spark = b.bullet("Bullet_1", {5, 5});
    spark->Init(1, 999, 180.0f, 100);
    ASSERT_EQ(spark->m_animSprites.size(), 2u);
    std::vector<int> switches;
    int last = spark->m_animIndex;
    // At 60 frames a second a sprite lasts 6 frames, so 40 frames hold about six switches; the
    // checks below ask for five and for no gap shorter than 6.
    for (int f = 1; f <= 40; ++f) {
        b.frames(1);
        if (spark->m_animIndex != last) switches.push_back(f);
        last = spark->m_animIndex;
        EXPECT_EQ(spark->m_sr->sprite(), spark->m_animSprites[spark->m_animIndex]) << f;
    }
    ASSERT_GE(switches.size(), 5u);
    for (size_t i = 1; i < switches.size(); ++i) EXPECT_GE(switches[i] - switches[i - 1], 6);

    Bullet* arrow = b.bullet("Bullet_26", {-30, 40});
    arrow->Init(1, 999, -90.0f, 100);  // to the right
    ASSERT_EQ(arrow->m_trailEffects.size(), 4u);
    b.frames(1);
    for (auto* t : arrow->m_trailEffects) {
        // The bullet has already flown for one frame, so x is allowed half a unit; y cannot change
        // on a level flight.
        EXPECT_NEAR(t->position().x, -30, 0.5f) << "a new trail starts at the bullet, not at the origin";
        EXPECT_NEAR(t->position().y, 40, 1e-3);
    }
    b.frames(20);
    // Flying right, older positions have smaller x: the first trail may sit on the bullet itself,
    // but each later one must be strictly behind the one before it.
    float head = arrow->object()->transform().position().x;
    EXPECT_LE(arrow->m_trailEffects[0]->position().x, head);
    for (size_t i = 1; i < arrow->m_trailEffects.size(); ++i)
        EXPECT_LT(arrow->m_trailEffects[i]->position().x, arrow->m_trailEffects[i - 1]->position().x) << i;
}
