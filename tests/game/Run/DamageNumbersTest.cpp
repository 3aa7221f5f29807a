// Damage numbers stay readable: quick hits on one target add up in one
// number, a crowd hit at once does not bury the field in digits, nothing is
// drawn over the player's figure, and damage taken has a colour of its own.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Core/GameManager.h"
#include "Core/PoolManager.h"
#include "Field/Enemy.h"
#include "Options/SavedOptions.h"
#include "Run/DamagePop.h"
#include "Run/Player.h"
#include "engine/core/SceneObject.h"
#include "support/GameRun.h"

using namespace Quillbrook::Mirelight;
using testing_support::GameRun;

namespace {
// Goes through the pool in its own order, not in the order of the hits, so with two numbers shown
// a test cannot tell which index is the newer. Inactive ones and those with a value of 0 are left
// out.
std::vector<DamagePop*> shownPops(GameManager& gm) {
    std::vector<DamagePop*> out;
    for (DamagePop* p : gm.pool->damagePool)
        if (p->object()->activeSelf() && p->Value() > 0) out.push_back(p);
    return out;
}

// Health is written after Init so that nothing Init does can replace it, and it is large enough
// that the small hits in these tests never kill.
Enemy* standingEnemy(GameManager& gm, engine::Vec3 at, int kind = 0) {
    Enemy* e = gm.pool->GetEnemy();
    e->Place(at);
    e->Init(kind);
    e->health = e->maxHealth = 100000;
    return e;
}

// gm refers into run, so run must stay declared before it: members are initialised in order of
// declaration. SetUp switches the numbers on because the option is static and may have been left
// off.
struct DamageNumbers : ::testing::Test {
    GameRun run;
    GameManager& gm = run.gm();
    void SetUp() override {
        testing_support::quietStage(gm);
        SavedOptions::s_damageNumbers = true;
    }
};
}  // namespace

// The first hit opens a number, and the next two, three frames later, join it: 5 + 7 + 30 = 42.
// Index 0 is the ones digit, here 2, plus ten times the number of the digit set, here 0.
TEST_F(DamageNumbers, QuickHitsOnOneEnemyAddUpInOneNumberAndALaterHitStartsAnother) {
    Enemy* e = standingEnemy(gm, {5, 0, 0});
    e->Damage(5);
    run.frames(3);
    e->Damage(7);
    e->Damage(30);
    auto pops = shownPops(gm);
    ASSERT_EQ(pops.size(), 1u);
    EXPECT_EQ(pops[0]->Value(), 42);
    EXPECT_EQ(pops[0]->ShownDigit(0), 0 * 10 + 2) << "the sum, in the set of its size (10-99)";
    run.frames(30);  // past the time a number takes more hits
    e->Damage(4);
    pops = shownPops(gm);
    ASSERT_EQ(pops.size(), 2u);
    EXPECT_TRUE(pops[0]->Value() == 4 || pops[1]->Value() == 4);
}

// Guards the link between an enemy and its number after reuse. If a still counted the recycled
// number as its own, its hit of 6 would turn b's 8 into 14 and no second number would appear.
TEST_F(DamageNumbers, ARecycledNumberIsNoLongerItsOldTargets) {
    Enemy* a = standingEnemy(gm, {5, 0, 0});
    Enemy* b = standingEnemy(gm, {-5, 0, 0});
    a->Damage(5);
    DamagePop* first = shownPops(gm).at(0);
    run.frames(50);  // it has gone
    ASSERT_FALSE(first->object()->activeSelf());
    b->Damage(8);  // the pool hands the same number to b
    ASSERT_EQ(shownPops(gm).at(0), first);
    a->Damage(6);
    auto pops = shownPops(gm);
    ASSERT_EQ(pops.size(), 2u) << "a's hit went into b's number";
    EXPECT_EQ(first->Value(), 8);
}

TEST_F(DamageNumbers, ACrowdHitAtOnceShowsAFramesShareOfNewNumbers) {
    std::vector<Enemy*> crowd;
    // Eight columns and five rows, half a unit apart: i = 9 is column 1, row 1, at (6.5, 2.5). The
    // block stays clear of the spot where numbers are held back for the player's figure.
    for (int i = 0; i < 40; ++i) crowd.push_back(standingEnemy(gm, {6.0f + 0.5f * (i % 8), 2.0f + 0.5f * (i / 8), 0}));
    run.frames(1);
    for (Enemy* e : crowd) e->Damage(3);
    EXPECT_EQ(static_cast<int>(shownPops(gm).size()), DamagePop::kNewPerFrame);
    for (Enemy* e : crowd) e->Damage(3);
    EXPECT_EQ(static_cast<int>(shownPops(gm).size()), DamagePop::kNewPerFrame)
        << "the shown ones add up; the others stay out this frame";
    // A new frame renews the share. For the count to double, the crowd must be at least twice
    // kNewPerFrame, since an enemy that already has a number adds to it instead of taking a new
    // one.
    run.frames(1);
    for (Enemy* e : crowd) e->Damage(3);
    EXPECT_EQ(static_cast<int>(shownPops(gm).size()), 2 * DamagePop::kNewPerFrame)
        << "the next frame has its own share";
}

TEST_F(DamageNumbers, NothingIsDrawnOverThePlayersFigureAndItsOwnLossesAddUpBesideIt) {
    const engine::Vec3 p = gm.player->transform().position();
    Enemy* hugging = standingEnemy(gm, {p.x + 0.3f, p.y + 0.5f, 0});
    hugging->Damage(9);
    EXPECT_TRUE(shownPops(gm).empty()) << "a number over the figure would hide it";
    EXPECT_LT(hugging->health, hugging->maxHealth) << "the hit itself counts";

    // Starting from exactly 100 lets the loss be worked out from the remaining health alone.
    gm.player->isInvinsible = false;
    gm.health = 100;
    Enemy* heavy = standingEnemy(gm, {p.x + 0.3f, p.y + 0.5f, 0}, 4);  // a middle boss: it hits hard
    for (int step = 0; step < 20; ++step) {
        gm.player->_OnHit(heavy->object(), "Enemy");
        run.frames(1);
    }
    auto pops = shownPops(gm);
    ASSERT_EQ(pops.size(), 1u) << "contact damage every step adds up in one number";
    DamagePop* taken = pops[0];
    EXPECT_TRUE(taken->IsPlayerDamage());
    EXPECT_GT(taken->Value(), 1);
    // The loss is counted in whole points by rounding health up: at 87.3 left the ceiling is 88,
    // so the number reads 12.
    EXPECT_EQ(taken->Value(), 100 - static_cast<int>(std::ceil(gm.health))) << "the whole loss, in one number";
    EXPECT_GE(taken->ShownDigit(0), 30) << "damage taken uses its own digits";
    // The box stands for the figure: 0.7 to either side, from 0.3 below the player's position to
    // 1.4 above it. The number must lie outside it in at least one direction.
    const engine::Vec3 at = taken->transform().position();
    EXPECT_FALSE(std::fabs(at.x - p.x) < 0.7f && at.y > p.y - 0.3f && at.y < p.y + 1.4f)
        << "beside the health bar, not over the figure";
}
