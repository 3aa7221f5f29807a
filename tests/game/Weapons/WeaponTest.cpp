// Weapons: cool time, bursts, every firing pattern the rules fix and the
// melee arrangements.
#include <algorithm>
#include <cmath>
#include <deque>
#include <set>

#include "Data/CompositeFormat.h"
#include "Items/Gear.h"
#include "Util2d.h"
#include "game/Weapons/WeaponTestBench.h"

using namespace weapon_bench;

namespace {
// A catalogue item with some numbers changed; the run state points at it.
ItemData& variant(Bench& b, int id) {
    static std::deque<ItemData> kept;  // outlive the weapons that point at them
    // A deque keeps references to its elements valid when more are pushed, so weapons of earlier
    // calls keep their data; the copy also leaves the shared catalogue unchanged for later tests.
    kept.push_back(ItemDataList::main().List.at(id));
    b.gm().levelUpItems.at(id).itemData = &kept.back();
    return kept.back();
}

// Wrapping puts angles in the range from above -180 to 180, and sorting removes the order in which
// the pool lists the bullets, so expected angles must be wrapped and sorted alike. A ring angle of
// 270, for example, comes back as -90.
std::vector<float> rotations(const std::vector<Bullet*>& bullets) {
    std::vector<float> out;
    for (Bullet* x : bullets) out.push_back(wrap(x->object()->transform().rotation()));
    std::sort(out.begin(), out.end());
    return out;
}

// Makes the next frame's step fire (ranged weapons), then lets the frame run.
void fireNextFrame(Bench& b, Weapon& w) {
    w.timer = 1000;
    b.frames(1);
}
}  // namespace

TEST(GameWeapon, CoolTimeBonusShortensTheWaitByItsPercent) {
    for (int bonus : {0, 20}) {
        Bench b;
        ItemData& d = variant(b, 1);
        d.coolTime = 1;
        b.take(1);
        Weapon& w = b.weapon(1);
        b.gm().status.coolTime = bonus;
        // The bonus does not alter speed itself but the wait made from it: 20 percent turns 1 s
        // into 0.8 s. So 45 frames fire nothing, 51 frames (0.85 s) fire with the bonus alone, and
        // 62 frames (1.03 s) fire once either way.
        EXPECT_FLOAT_EQ(w.speed, 1.0f);
        b.frames(45);  // 0.75 s
        EXPECT_EQ(w.m_fireCount, 0) << "bonus " << bonus;
        b.frames(6);  // 0.85 s
        EXPECT_EQ(w.m_fireCount, bonus ? 1 : 0) << "bonus " << bonus;
        b.frames(11);  // 1.03 s
        EXPECT_EQ(w.m_fireCount, 1) << "bonus " << bonus;
        EXPECT_LT(w.timer, 0.25f) << "the timer restarts at the volley";
    }
}

TEST(GameWeapon, MachineGunFiresFinalCountVolleysATenthApartThenWaits) {
    Bench b;
    ItemData& d = variant(b, 1);
    d.weaponBulletType = ItemData::WeaponBulletType::MachineGun;
    d.coolTime = 1;
    d.baseCount = 3;
    b.take(1);
    Weapon& w = b.weapon(1);
    std::vector<int> volleyFrames;
    std::vector<int> sparksAfter;
    // 170 frames are 2.83 s, room for bursts near 1 s and 2.2 s but not for a third, which would
    // start after 3 s.
    for (int f = 1; f <= 170; ++f) {
        int before = w.m_fireCount;
        b.frames(1);
        if (w.m_fireCount != before) {
            volleyFrames.push_back(f);
            sparksAfter.push_back(b.active("Bullet_1"));
        }
    }
    ASSERT_EQ(volleyFrames.size(), 6u) << "two bursts of three in 2.8 s";
    // Index 3 is left out because that gap lies between the bursts. A tenth of a second is 6
    // frames, or 7 when rounding delays the step.
    for (int i : {1, 2, 4, 5}) {
        int gap = volleyFrames[i] - volleyFrames[i - 1];
        EXPECT_GE(gap, 6) << "volley " << i;
        EXPECT_LE(gap, 7) << "volley " << i;
    }
    EXPECT_GE(volleyFrames[3] - volleyFrames[2], 60) << "a full cool time between bursts";
    // Pattern 1 puts F projectiles in each volley: 3 per volley, 9 per cycle.
    EXPECT_EQ(sparksAfter[0], 3);
    EXPECT_EQ(sparksAfter[2], 9);
    EXPECT_EQ(w.bulletCount, 0);
}

TEST(GameWeapon, AimedFanSpreadsTenDegreesAroundTheNearestTarget) {
    struct Case {
        int count;
        std::vector<float> offsets;
    };
    // The fan starts at -10 * (F / 2) with integer division, so even counts lean to the negative
    // side: F = 4 starts at -20 and ends at 10.
    const Case cases[] = {{1, {0}}, {2, {-10, 0}}, {3, {-10, 0, 10}}, {4, {-20, -10, 0, 10}}};
    for (const Case& c : cases) {
        Bench b;
        variant(b, 1).baseCount = c.count;
        engine::Vec3 p = b.playerPos();
        b.enemy({p.x + 8, p.y + 8});  // up and to the right: -45 degrees
        b.frames(2);
        b.take(1);
        fireNextFrame(b, b.weapon(1));
        std::vector<float> want;
        for (float o : c.offsets) want.push_back(-45 + o);
        auto got = rotations(b.activeBullets("Bullet_1"));
        ASSERT_EQ(got.size(), want.size()) << "F = " << c.count;
        for (size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-3) << "F = " << c.count;
        // Each flies along its own angle at the template's speed, from the player.
        Bullet* first = b.activeBullets("Bullet_1")[0];
        // 0.017453292 turns degrees into radians. Rotation 0 points up and grows to the left, so
        // the heading is (-sin, cos): -45 degrees at speed 14 gives about (9.9, 9.9).
        float a = first->object()->transform().rotation() * 0.017453292f;
        engine::Vec2 v = first->rigid->velocity();
        EXPECT_NEAR(v.x, -std::sin(a) * 14, 1e-3);
        EXPECT_NEAR(v.y, std::cos(a) * 14, 1e-3);
    }
}

TEST(GameWeapon, WithNothingInReachTheFanAimsAtRandomPointsNearby) {
    Bench b;
    b.take(1);
    std::set<int> aims;
    for (int i = 0; i < 8; ++i) {
        fireNextFrame(b, b.weapon(1));
        for (float r : rotations(b.activeBullets("Bullet_1"))) aims.insert(static_cast<int>(std::lround(r)));
        // At 14 units a second 200 frames carry a spark some 46 units, so the next reading does
        // not count these again.
        b.frames(200);  // the sparks leave the field
    }
    EXPECT_GE(aims.size(), 6u);
}

TEST(GameWeapon, RingTurnsNinetyDegreesEachVolleyStartingAtNinety) {
    Bench b;
    b.take(15);
    Weapon& w = b.weapon(15);
    const int F = w.GetFinalBulletCount();
    ASSERT_GE(F, 3);
    // Each volley starts 90 degrees on and wraps after the fourth. With F = 3 the volley at 90 has
    // 90, 210 and 330, which wrap and sort to -150, -30, 90.
    const float starts[] = {90, 180, 270, 0, 90};
    for (float o : starts) {
        fireNextFrame(b, w);
        auto bursts = b.activeBullets("Bullet_15");
        std::vector<float> want;
        for (int k = 0; k < F; ++k) want.push_back(wrap(o + 360.0f * k / F));
        std::sort(want.begin(), want.end());
        auto got = rotations(bursts);
        ASSERT_EQ(got.size(), want.size()) << "volley " << w.m_fireCount;
        for (int k = 0; k < F; ++k) EXPECT_NEAR(got[k], want[k], 1e-3) << "volley " << w.m_fireCount;
        // Two units out along their angle, and they stay put.
        engine::Vec3 p = b.playerPos();
        for (Bullet* x : bursts) {
            engine::Vec3 q = x->object()->transform().position();
            EXPECT_NEAR(std::hypot(q.x - p.x, q.y - p.y), 2.0f, 1e-3);
            EXPECT_EQ(x->rigid, nullptr);
        }
        b.frames(40);  // the bursts end (0.5 s)
        EXPECT_EQ(b.active("Bullet_15"), 0);
    }
}

TEST(GameWeapon, SideShotsAlternateOnlyInABurst) {
    for (auto type : {ItemData::WeaponBulletType::ShotGun, ItemData::WeaponBulletType::MachineGun}) {
        Bench b;
        ItemData& d = variant(b, 25);
        d.weaponBulletType = type;
        d.baseCount = 2;
        d.coolTime = 0.5f;
        b.take(25);
        Weapon& w = b.weapon(25);
        std::vector<float> angles;
        for (int f = 0; f < 600 && angles.size() < 8; ++f) {
            int before = w.m_fireCount;
            b.frames(1);
            // A frame without a new volley says nothing about sides; a shot still flying from an
            // earlier one would be read twice.
            if (w.m_fireCount == before) continue;
            // The newest shot is the one still nearest the player.
            Bullet* newest = nullptr;
            float best = 1e9f;
            engine::Vec3 p = b.playerPos();
            for (Bullet* x : b.activeBullets("Bullet_25")) {
                engine::Vec3 q = x->object()->transform().position();
                float dd = std::hypot(q.x - p.x, q.y - p.y);
                if (dd < best) best = dd, newest = x;
            }
            ASSERT_NE(newest, nullptr);
            angles.push_back(wrap(newest->object()->transform().rotation()));
        }
        ASSERT_EQ(angles.size(), 8u);
        for (size_t i = 0; i < angles.size(); ++i) {
            // A burst has two shots, so odd indices are its second shots and go to the plus side,
            // while the next burst starts on the minus side again.
            bool plusSide = type == ItemData::WeaponBulletType::MachineGun && i % 2 == 1;
            float centre = plusSide ? 60.0f : -60.0f;
            // With 30 degrees of scatter the sides cover -90 to -30 and 30 to 90, which never
            // overlap, so a shot on the wrong side is caught.
            EXPECT_LE(std::fabs(angles[i] - centre), 30.0f + 1e-3f) << "shot " << i;
        }
    }
}

TEST(GameWeapon, ForwardShotsFollowTheLastWalkDirectionAndStarsGoEveryWay) {
    Bench b;
    b.player().m_lastVec = {1, 0};  // walking right: -90 degrees
    b.take(27);
    fireNextFrame(b, b.weapon(27));
    auto got = rotations(b.activeBullets("Bullet_27"));
    ASSERT_EQ(got.size(), 3u);
    EXPECT_NEAR(got[0], -100, 1e-3);
    EXPECT_NEAR(got[1], -90, 1e-3);
    EXPECT_NEAR(got[2], -80, 1e-3);
    b.take(23);
    fireNextFrame(b, b.weapon(23));
    EXPECT_EQ(b.active("Bullet_23"), 8);
    b.take(24);
    fireNextFrame(b, b.weapon(24));
    auto hex = rotations(b.activeBullets("Bullet_24"));
    ASSERT_EQ(hex.size(), 6u);
    EXPECT_NEAR(hex[0], -120, 1e-3);
    // Six shots are 60 degrees apart, and the one pointing straight down wraps to 180, not -180,
    // so it sorts last.
    EXPECT_NEAR(hex[5], 180, 1e-3);
}

TEST(GameWeapon, RandomPositionWeaponStrikesTheRandomTargetOrHoldsFire) {
    Bench b;
    b.take(6);
    Weapon& w = b.weapon(6);
    fireNextFrame(b, w);
    EXPECT_EQ(b.active("Bullet_6"), 0) << "nothing in reach: no bolt";
    engine::Vec3 p = b.playerPos();
    Enemy* e = b.enemy({p.x - 6, p.y + 2});
    // Two frames let the scan report the enemy; as the sole hit it must be the random target.
    b.frames(2);
    fireNextFrame(b, w);
    auto bolts = b.activeBullets("Bullet_6");
    ASSERT_EQ(bolts.size(), 1u);
    engine::Vec3 q = bolts[0]->object()->transform().position();
    EXPECT_NEAR(q.x, p.x - 6, 1e-3);
    EXPECT_NEAR(q.y, p.y + 2, 1e-3);
    b.frames(3);
    EXPECT_LT(e->health, e->maxHealth);
}

TEST(GameWeapon, OrbitBladesForSevenSitAtWholeDegreeStepsAndTurn) {
    Bench b;
    variant(b, 0).baseCount = 7;
    b.take(0);
    Weapon& w = b.weapon(0);
    float turned = w.m_elapsedTime;
    b.frames(30);
    ASSERT_EQ(w.m_bullets.size(), 7u);
    EXPECT_NEAR(w.m_elapsedTime - turned, 40 * 0.5f, 1e-3) << "speed 40: 120 degrees a second";
    // Spacing is 360 * k / 7 cut to whole degrees: k = 1 gives 51.43 and so 51, k = 6 gives 308.57
    // and so 308.
    const int steps[] = {0, 51, 102, 154, 205, 257, 308};
    engine::Vec3 p = b.playerPos();
    for (int k = 0; k < 7; ++k) {
        engine::Transform& t = w.m_bullets[k]->object()->transform();
        // The clock counts in units of speed, so 40 * 0.5 s adds 20, and three times that is the
        // 60 degrees turned.
        float angle = steps[k] + 3 * w.m_elapsedTime;
        EXPECT_NEAR(wrap(t.rotation() - angle), 0, 1e-2) << "blade " << k;
        engine::Vec3 q = t.position();
        float r = angle * 0.017453292f;
        EXPECT_NEAR(q.x, p.x - 3.2f * std::sin(r), 1e-3) << "blade " << k;
        EXPECT_NEAR(q.y, p.y + 3.2f * std::cos(r), 1e-3) << "blade " << k;
    }
    // A bigger projectile size scales the kept blades every frame.
    b.gm().status.bulletSize = 150;
    b.frames(1);
    EXPECT_FLOAT_EQ(w.m_bullets[0]->object()->transform().localScale().x, 1.5f);
}

TEST(GameWeapon, BeamThinsAUnitASecondAndIsRenewedEverySixSeconds) {
    Bench b;
    b.take(20);
    Weapon& w = b.weapon(20);
    ASSERT_EQ(w.m_bullets.size(), 1u);
    Bullet& beam = *w.m_bullets[0];
    engine::Transform& t = beam.object()->transform();
    EXPECT_NEAR(t.localScale().x, 3.0f, 0.05f);
    float angle = w.currentAngle;
    EXPECT_EQ(angle, std::floor(angle));
    EXPECT_GE(angle, 0);
    EXPECT_LT(angle, 360);
    auto circles = beam.object()->getComponents<engine::CircleCollider>();
    ASSERT_FALSE(circles.empty());

    float x0 = t.localScale().x;
    b.frames(60);
    EXPECT_NEAR(t.localScale().x, x0 - 1.0f, 1e-3) << "one unit of width a second";
    EXPECT_FLOAT_EQ(t.localScale().y, 4.0f);
    EXPECT_FLOAT_EQ(t.rotation(), angle);
    // One frame thins the beam by 1/60, about 0.017, so the tolerance lets the circles trail the
    // width by a frame.
    EXPECT_NEAR(circles[0]->worldRadius(), 0.5f * t.localScale().x, 0.02f) << "hit circles as wide as the beam";
    // A level-up does not touch the beam the weapon already keeps.
    b.take(20);
    EXPECT_GT(w.damage, beam.damage);
    // With the 60 frames before, this makes 3.5 s, longer than the 3 s the width lasts, and the
    // exact zero shows that it stops there and does not turn negative.
    b.frames(150);
    EXPECT_EQ(t.localScale().x, 0.0f);
    EXPECT_FALSE(circles[0]->enabled()) << "a beam thinned to nothing hits nothing";

    // Renewed after six seconds of its clock, at full width, with the current damage.
    int framesToRenewal = 0;
    // Renewal shows as the clock dropping below its last value. About 3.5 of its 6 s have passed,
    // so some 150 frames remain; reaching 200 means it never came.
    for (float last = w.m_elapsedTime; framesToRenewal < 200; ++framesToRenewal) {
        b.frames(1);
        if (w.m_elapsedTime < last) break;
        last = w.m_elapsedTime;
    }
    EXPECT_LT(framesToRenewal, 200);
    EXPECT_NEAR(t.localScale().x, 3.0f, 0.02f);
    EXPECT_EQ(beam.damage, w.damage);
    EXPECT_TRUE(circles[0]->enabled());
    engine::Vec3 p = b.playerPos(), q = t.position();
    EXPECT_NEAR(q.x, p.x, 1e-4);
    EXPECT_NEAR(q.y, p.y, 1e-4);
}

TEST(GameWeapon, WanderersRoamTheirBoxAtFiveUnitsASecondAroundThePlayer) {
    Bench b;
    variant(b, 19).baseCount = 3;
    b.take(19);
    Weapon& w = b.weapon(19);
    ASSERT_EQ(w.m_bullets.size(), 3u);
    std::vector<engine::Vec2> last(w.currentPosList);
    float fastest = 0;
    for (int f = 0; f < 600; ++f) {
        // currentPosList and targetPosList are offsets from the player, so this jump must not
        // break the bounds or the speed check, just shift the world positions.
        if (f == 300) b.player().rigid->setPosition({20, -7});  // the box goes with the player
        b.frames(1);
        engine::Vec3 p = b.playerPos();
        for (size_t i = 0; i < 3; ++i) {
            engine::Vec2 cur = w.currentPosList[i], goal = w.targetPosList[i];
            EXPECT_LE(std::fabs(goal.x), 10.0f);
            EXPECT_LE(std::fabs(goal.y), 8.0f);
            EXPECT_LE(std::fabs(cur.x), 10.0f);
            EXPECT_LE(std::fabs(cur.y), 8.0f);
            engine::Vec3 q = w.m_bullets[i]->object()->transform().position();
            EXPECT_NEAR(q.x, p.x + cur.x, 1e-3);
            EXPECT_NEAR(q.y, p.y + cur.y, 1e-3);
            // The largest step is kept because a jump would show there: 5 units a second is 0.083
            // a frame.
            fastest = std::max(fastest, engine::Vec2::distance(cur, last[i]));
            last[i] = cur;
        }
    }
    EXPECT_NEAR(fastest, 5.0f / 60.0f, 0.01f);
}

TEST(GameWeapon, GloveRateReachesWeaponsTakenBeforeAndAfter) {
    Bench b;
    b.take(1);
    b.take(5);  // glove, rate 0.1
    EXPECT_FLOAT_EQ(b.weapon(1).speed, 0.5f * (1 - 0.1f));
    b.take(0);
    // Melee speed grows with the rate, 150 + 15 = 165, while the ranged interval above shrinks
    // from 0.5 to 0.45.
    EXPECT_FLOAT_EQ(b.weapon(0).speed, 150 + 150 * 0.1f);
    b.take(5);
    // What the offer says the next pick does is what it does.
    for (int lang : {0, 1}) {
        GameManager::laungage = lang;
        const std::string offer = b.gm().levelUpItems[5].GetDescriptText();
        const float interval = Gear::RangedInterval(ItemDataList::main().List[5].damages[1]);
        // The space after the number stops a match with just the first digits of a longer one.
        EXPECT_NE(offer.find(CompositeFormat::shortest(interval) + " "), std::string::npos) << offer;
    }
    // The language is static and would carry over into later tests.
    GameManager::laungage = 0;
    b.take(5);  // from level 1: damages[1]
    const auto& rates = ItemDataList::main().List[5].damages;
    EXPECT_FLOAT_EQ(b.weapon(1).speed, 0.5f * (1 - rates[1]));
    b.take(1);  // a level-up of the weapon keeps the glove's rate
    EXPECT_FLOAT_EQ(b.weapon(1).speed, 0.5f * (1 - rates[1]));
}
