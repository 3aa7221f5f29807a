#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/RadialFill.h"

using namespace engine;

namespace {
float area(const std::vector<Vec2>& fan) {
    // Shoelace over the closed outline (the centre starts and closes it).
    float a = 0;
    for (size_t i = 0; i < fan.size(); ++i) {
        Vec2 p = fan[i], q = fan[(i + 1) % fan.size()];
        a += p.x * q.y - q.x * p.y;
    }
    return std::fabs(a) * 0.5f;
}
}  // namespace

TEST(UiRadialFill, SweepsFromTheTopByTheAmount) {
    std::vector<Vec2> fan;
    struct Case {
        float amount;
        bool clockwise;
        Vec2 end;  // where the sweep stops on the unit square
    };
    const Case cases[] = {
        {0.25f, true, {1, 0.5f}},  // a quarter clockwise from the top ends at the right
        {0.5f, true, {0.5f, 0}},   {0.75f, true, {0, 0.5f}},
        {0.25f, false, {0, 0.5f}},                          // counter-clockwise ends at the left
        {1.0f, true, {0.5f, 1}},   {0.125f, true, {1, 1}},  // an eighth reaches the top-right corner
    };
    for (const Case& c : cases) {
        RadialFill::outline(c.amount, RadialFill::Origin::Top, c.clockwise, fan);
        ASSERT_GE(fan.size(), 3u);
        EXPECT_EQ(fan[0], (Vec2{0.5f, 0.5f}));
        EXPECT_NEAR(fan[1].x, 0.5f, 1e-5f);
        EXPECT_NEAR(fan[1].y, 1.0f, 1e-5f) << "starts at the top";
        EXPECT_NEAR(fan.back().x, c.end.x, 1e-5f) << c.amount << (c.clockwise ? " cw" : " ccw");
        EXPECT_NEAR(fan.back().y, c.end.y, 1e-5f) << c.amount << (c.clockwise ? " cw" : " ccw");
        EXPECT_NEAR(area(fan), c.amount, 1e-5f) << "covers the amount of the square";
    }
    RadialFill::outline(0, RadialFill::Origin::Top, true, fan);
    EXPECT_TRUE(fan.empty());
    RadialFill::outline(0.25f, RadialFill::Origin::Left, true, fan);
    EXPECT_NEAR(fan[1].x, 0, 1e-5f);
    EXPECT_NEAR(fan.back().y, 1, 1e-5f) << "from the left, a clockwise quarter ends at the top";
}
