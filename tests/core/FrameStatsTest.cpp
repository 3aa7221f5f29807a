/*
 * Feeds known frame times into a rolling window and checks the medians, percentile and maximum
 * reported from it.
 */
#include <gtest/gtest.h>

#include "engine/core/FrameStats.h"

using engine::FrameStats;

TEST(CoreFrameStats, KeepsTheLastWindowOfFramesAndSummarisesIt) {
    FrameStats::clear();
    EXPECT_EQ(FrameStats::summary()["frames"], 0);
    EXPECT_EQ(FrameStats::summary()["workMs"]["median"], 0.0);
    // 700 frames of 1..700 ms work: the first 100 have left the window.
    for (int i = 1; i <= 700; ++i) {
        const double parts[3] = {1.0 * i, 0.5, 3.0};
        FrameStats::record(i, 2.0 * i, parts);
    }
    nlohmann::json s = FrameStats::summary();
    EXPECT_EQ(s["frames"], FrameStats::kWindow);
    // The window holds 101..700, 600 values. The median is the one at index 300, 101 + 300 = 401,
    // and p95 the one at index 569, 670.
    EXPECT_EQ(s["workMs"]["median"], 401.0);
    EXPECT_EQ(s["workMs"]["p95"], 670.0);
    EXPECT_EQ(s["workMs"]["max"], 700.0);
    EXPECT_EQ(s["intervalMs"]["median"], 802.0);
    EXPECT_EQ(s["partsMedianMs"]["fixedSteps"], 401.0);
    EXPECT_EQ(s["partsMedianMs"]["render"], 3.0);
    FrameStats::clear();
    EXPECT_EQ(FrameStats::summary()["frames"], 0);
}
