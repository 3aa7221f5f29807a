// The grid collision scheme of the "TestPhysics" scene: which circles the
// grid holds, that a pair is recorded once, what a full cell does, how a
// contact is resolved, and the scene itself.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Tools/TestPhysics.h"
#include "engine/core/LaunchOptions.h"
#include "engine/core/Report.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "support/GameRun.h"

using namespace Quillbrook::Mirelight;
using TP = TestPhysics;

namespace {
// Circles at these points, standing still, in list order; target at the origin.
void place(TP& tp, const std::vector<engine::Vec2>& at, float radius = 0.5f) {
    tp.List.clear();
    tp.List.reserve(at.size());
    for (engine::Vec2 p : at) {
        TP::CollisionData& c = tp.List.emplace_back();
        c.pos = p;
        c.radius = radius;
    }
}

// Grid column 0 holds x in (19, 21] around the origin, row 0 holds y in (12, 14].
int holders(TP& tp, const TP::CollisionData& c) {
    int n = 0;
    for (auto& cell : tp.grid)
        for (int s = 0; s < cell.count; ++s) n += cell.array[static_cast<size_t>(s)] == &c;
    return n;
}
}  // namespace

TEST(GridCollision, CircleOutsideTheGridIsInNoCellButStillMeetsCirclesInside) {
    TP tp;
    // A just past the left edge of column 0 (grid x -0.25), B inside it (0.15).
    place(tp, {{21.5f, 0}, {20.7f, 0}});
    tp.ClearGrid();
    for (auto& c : tp.List) tp.Insert(c, {});
    EXPECT_EQ(holders(tp, tp.List[0]), 0);
    EXPECT_EQ(holders(tp, tp.List[1]), 1);
    EXPECT_EQ(tp.Cell(0, 7).count, 1);
    tp.Examine(tp.List[0], {});
    EXPECT_EQ(tp.List[0].hitCount, 1);
    EXPECT_EQ(tp.List[1].hitCount, 1);
    EXPECT_EQ(tp.List[0].hitList[0].collision, &tp.List[1]);
    EXPECT_NEAR(tp.List[0].hitList[0].length, 0.64f, 1e-4);  // squared distance
}

TEST(GridCollision, PairIsRecordedOnceWhereverItLies) {
    const struct {
        const char* where;
        engine::Vec2 a, b;
    } cases[] = {
        {"middle of the grid", {0.2f, 0.1f}, {0.9f, 0.3f}},
        {"grid column 0", {20.1f, 0.5f}, {20.8f, 0.2f}},
        {"grid row 0", {0.5f, 13.1f}, {0.4f, 13.8f}},
        {"neighbouring cells", {1.9f, 0.0f}, {2.6f, 0.0f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        TP tp;
        place(tp, {c.a, c.b});
        tp.SubStep({});
        EXPECT_EQ(tp.List[0].hitCount, 1);
        EXPECT_EQ(tp.List[1].hitCount, 1);
    }
}

TEST(GridCollision, FullCellKeepsItsFirstCirclesAndCountsTheRest) {
    TP tp;
    place(tp, std::vector<engine::Vec2>(300, {0.5f, 0.5f}));
    tp.SubStep({});
    int held = 0;
    for (auto& cell : tp.grid) held += cell.count;
    EXPECT_EQ(held, TP::kCellCapacity);
    EXPECT_EQ(tp.overflow, 300 - TP::kCellCapacity);
    for (auto& c : tp.List) EXPECT_LE(c.hitCount, TP::kMaxContacts);
    EXPECT_EQ(tp.List[0].hitCount, TP::kMaxContacts);
}

TEST(GridCollision, ContactPushesBothApartByTheOverlapAndStopsTheMoveIntoIt) {
    const struct {
        float gap;  // between the centres, radii 0.5 each
    } cases[] = {{0.4f}, {0.9f}, {0.99f}};
    for (auto c : cases) {
        SCOPED_TRACE(c.gap);
        TP tp;
        place(tp, {{0, 0}, {c.gap, 0}});
        tp.SubStep({});
        const float d = tp.List[1].pos.x - tp.List[0].pos.x;
        EXPECT_NEAR(d, 1.0f, 1e-4) << "they end up just touching";
        EXPECT_NEAR(tp.List[0].pos.x + tp.List[1].pos.x, c.gap, 1e-4) << "each moved its half";
    }
    // Heading into a neighbour, the rest of the move is dropped; heading away, it stands.
    for (float heading : {0.4f, -0.4f}) {
        SCOPED_TRACE(heading);
        TP tp;
        place(tp, {{0, 0}, {0.9f, 0}});
        tp.List[0].vec = {heading, 0};
        tp.SubStep({});
        EXPECT_NEAR(tp.List[0].vec.x, heading > 0 ? 0 : heading, 1e-5);
    }
}

TEST(GridCollision, APairIsPushedApartAlongTheLineBetweenItInEveryDirection) {
    // Eight directions, for a pair inside one cell and for one on a corner
    // where four cells meet (each circle then lies in a neighbouring cell).
    for (engine::Vec2 mid : {engine::Vec2{0.2f, 0.3f}, engine::Vec2{1.0f, 1.0f}})
        for (int k = 0; k < 8; ++k) {
            const float a = static_cast<float>(k) * 3.14159265f / 4;
            const engine::Vec2 dir{std::cos(a), std::sin(a)};
            SCOPED_TRACE(testing::Message() << "at " << mid.x << "," << mid.y << ", direction " << k);
            TP tp;
            const float gap = 0.6f;  // radii 0.5 each: 0.4 of overlap
            place(tp, {mid - dir * (gap / 2), mid + dir * (gap / 2)});
            tp.SubStep({});
            const engine::Vec2 p0 = tp.List[0].pos, p1 = tp.List[1].pos;
            const engine::Vec2 d = p1 - p0;
            EXPECT_NEAR(std::hypot(d.x, d.y), 1.0f, 1e-4) << "just touching";
            EXPECT_NEAR(d.x * dir.y - d.y * dir.x, 0, 1e-4) << "along the line between them";
            EXPECT_GT(d.x * dir.x + d.y * dir.y, 0) << "apart, not through each other";
            EXPECT_NEAR((p0.x + p1.x) / 2, mid.x, 1e-4) << "each moved its half";
            EXPECT_NEAR((p0.y + p1.y) / 2, mid.y, 1e-4);
        }
}

TEST(GridCollision, MoveHeadsForTheTargetAtEachCirclesSpeed) {
    TP tp;
    place(tp, {{3, 4}, {0, 0}});
    tp.List[0].power = 5;
    tp.List[1].isInvers = true;
    tp.Move({0, 0}, 0.5f);
    EXPECT_NEAR(tp.List[0].vec.x, -1.5f, 1e-5);
    EXPECT_NEAR(tp.List[0].vec.y, -2.0f, 1e-5);
    EXPECT_EQ(tp.List[1].vec, (engine::Vec2{0, 0})) << "at the target: no direction";
    EXPECT_FALSE(tp.List[1].isInvers) << "the reversal is used up";
}

TEST(GridCollision, SceneKeepsTheFrameRatePacksTheCrowdAndReportsIt) {
    engine::LaunchOptions options;
    options.fps = 30;  // as a player's saved choice would set it
    testing_support::GameRun run("TestPhysics", options);
    auto* tp = engine::SceneManager::findComponent<TestPhysics>();
    ASSERT_NE(tp, nullptr);
    run.frames(150);  // 5 s at 30 frames a second
    EXPECT_EQ(engine::Time::targetFrameRate(), 30);
    ASSERT_EQ(tp->List.size(), 1200u);
    for (const auto& c : tp->List) {
        ASSERT_NE(c.t, nullptr);
        EXPECT_NEAR(c.t->localPosition().x, c.pos.x, 1e-4);
        EXPECT_GE(c.radius, 0.5f);
        EXPECT_LE(c.radius, 1.0f);
    }
    nlohmann::json r = engine::Report::build()["testPhysics"];
    EXPECT_EQ(r["circles"], 1200);
    EXPECT_EQ(r["overflow"], 0);
    EXPECT_GT(r["onGrid"].get<int>(), 500) << "the crowd has packed around the camera";
    // Circles on the grid are kept apart; those beyond it meet no one.
    EXPECT_LT(r["onGridLargestOverlapOfRadius"].get<float>(), 1.0f);
}
