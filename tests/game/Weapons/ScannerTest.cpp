// Targeting: the player's scanner and the two hands.
#include <set>

#include "Weapons/Hand.h"
#include "Weapons/Scanner.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Weapons/WeaponTestBench.h"

using namespace weapon_bench;

TEST(GameScanner, NearestAndRandomTargetsComeFromTheEnemiesInReach) {
    Bench b;
    Scanner& s = *b.player().scanner;
    EXPECT_EQ(s.scanRange, 15);
    b.frames(2);
    EXPECT_FALSE(s.nearestTarget) << "nothing in reach";
    EXPECT_FALSE(s.randomTarget);

    engine::Vec3 p = b.playerPos();
    Enemy* far = b.enemy({p.x + 5, p.y});
    Enemy* near = b.enemy({p.x - 3, p.y + 0.5f});
    b.enemy({p.x + 16, p.y});  // beyond the scan range
    // The set comparison below fails both ways: when one of the two never comes up in 40 frames
    // and when the enemy at 16 units does.
    std::set<engine::SceneObject*> randoms;
    for (int i = 0; i < 40; ++i) {
        b.frames(1);
        EXPECT_EQ(s.nearestTarget.get(), near->object());
        if (s.randomTarget) randoms.insert(s.randomTarget.get());
    }
    EXPECT_EQ(randoms, (std::set<engine::SceneObject*>{far->object(), near->object()}))
        << "the random target is any hit in reach, never one outside it";

    // A target that dies leaves the search at the next step.
    near->Dead();
    // Two frames last 0.033 s, longer than a 0.02 s physics step, so at least one new search falls
    // between the death and the check.
    b.frames(2);
    EXPECT_EQ(s.nearestTarget.get(), far->object());
}

TEST(GameScanner, TiesGoToTheFirstHitAndNothingAtAHundredUnitsIsNearest) {
    Bench b;
    Scanner& s = *b.player().scanner;
    engine::Vec3 p = b.playerPos();
    // Both stand 4 units away; the enemy created first is expected to be the first hit, and an
    // equal distance does not displace it.
    Enemy* first = b.enemy({p.x + 4, p.y});
    b.enemy({p.x - 4, p.y});
    b.frames(2);
    EXPECT_EQ(s.nearestTarget.get(), first->object()) << "equally near: the first reported wins";

    first->Dead();
    b.frames(2);
    s.scanRange = 300;
    engine::SceneObject* left = s.nearestTarget.get();
    ASSERT_NE(left, nullptr);
    left->getComponent<Enemy>()->Dead();
    Enemy* remote = b.enemy({p.x + 150, p.y});
    b.frames(2);
    EXPECT_FALSE(s.nearestTarget) << "150 units away: found, but never the nearest";
    // With a single hit in range the random pick has just one outcome, so one reading settles it.
    EXPECT_EQ(s.randomTarget.get(), remote->object());

    // The scanner's own body is never its nearest target.
    s.targetLayer |= Layers::mask(Layers::Player);
    remote->Dead();
    b.frames(2);
    EXPECT_FALSE(s.nearestTarget);
    // With the player's layer now in the mask, the scan hits the player's own body: the nearest
    // search passes over it, while the random pick accepts it.
    EXPECT_EQ(s.randomTarget.get(), b.player().object());
}

TEST(GameScanner, HandsFollowTheBodyFlipByTheTable) {
    Bench b;
    auto* body = engine::SceneObject::create("Body");
    auto* bodySr = body->addComponent<engine::SpriteRenderer>();
    // A plain holder between body and hand: the hand still finds the body.
    auto* holder = engine::SceneObject::create("Holder", &body->transform());
    // The side is set after addComponent, while the checks below find player already filled with
    // no frame run: a Hand looks up its body as it is added, but takes its side later.
    auto makeHand = [&](bool left) {
        auto* o = engine::SceneObject::create(left ? "L" : "R", &holder->transform());
        o->addComponent<engine::SpriteRenderer>();
        Hand* h = o->addComponent<Hand>();
        h->isLeft = left;
        return h;
    };
    Hand* left = makeHand(true);
    Hand* right = makeHand(false);
    EXPECT_EQ(left->player, bodySr);
    EXPECT_EQ(right->player, bodySr);

    struct Row {
        bool flip;
        float leftRot;
        bool leftFlipY;
        int leftOrder;
        engine::Vec3 rightPos;
        bool rightFlipX;
        int rightOrder;
    };
    // The third row repeats the first, so turning back must undo each change. The left hand turns
    // and flips in y, the right one moves and flips in x, and their sorting orders 6 and 4 trade
    // places.
    const Row rows[] = {
        {false, -35, false, 6, {0.35f, -0.15f, 0}, false, 4},
        {true, -135, true, 4, {-0.15f, -0.15f, 0}, true, 6},
        {false, -35, false, 6, {0.35f, -0.15f, 0}, false, 4},
    };
    for (const Row& r : rows) {
        bodySr->setFlipX(r.flip);
        b.frames(1);
        SCOPED_TRACE(r.flip ? "facing left" : "facing right");
        EXPECT_FLOAT_EQ(left->transform().localRotation(), r.leftRot);
        EXPECT_EQ(left->spriter->flipY(), r.leftFlipY);
        EXPECT_EQ(left->spriter->sortingOrder(), r.leftOrder);
        EXPECT_EQ(right->transform().localPosition(), r.rightPos);
        EXPECT_EQ(right->spriter->flipX(), r.rightFlipX);
        EXPECT_EQ(right->spriter->sortingOrder(), r.rightOrder);
    }
    // The player's own hands are the ones the character collects.
    EXPECT_EQ(b.player().hands.size(), 2u);
}
