#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "engine/core/FrameTimeStats.h"

using engine::FrameTimeStats;

TEST(CoreFrameTimeStats, PercentilesKeepWithinAPercentOfTheExactOnes) {
    // A run's shape: most frames near 2 ms, a tail, and one long spike.
    std::mt19937 rng(7);
    std::lognormal_distribution<double> frameMs(0.7, 0.3);
    std::vector<double> all;
    FrameTimeStats stats;
    for (int i = 0; i < 20000; ++i) {
        double v = i == 12345 ? 250.0 : frameMs(rng);
        all.push_back(v);
        stats.add(v, i + 1);
    }
    std::sort(all.begin(), all.end());
    for (double q : {0.5, 0.95, 0.99}) {
        double exact = all[static_cast<size_t>(q * (all.size() - 1) + 0.5)];
        EXPECT_NEAR(stats.percentile(q), exact, exact * 0.01) << q;
    }
    EXPECT_EQ(stats.maxMs(), 250.0);
    EXPECT_EQ(stats.maxFrame(), 12346);
    EXPECT_EQ(stats.percentile(1.0), 250.0);
    auto j = stats.toJson();
    EXPECT_EQ(j["frames"], 20000);
    EXPECT_EQ(j["maxFrame"], 12346);
}

TEST(CoreFrameTimeStats, EdgesNeitherCrashNorLie) {
    FrameTimeStats stats;
    EXPECT_EQ(stats.percentile(0.5), 0.0);
    EXPECT_EQ(stats.toJson()["frames"], 0);
    stats.add(-3, 1);   // a clock that stepped back counts as 0
    stats.add(1e9, 2);  // past the last bucket: still the exact maximum
    stats.add(0.0, 3);
    EXPECT_EQ(stats.count(), 3);
    EXPECT_EQ(stats.maxFrame(), 2);
    EXPECT_EQ(stats.percentile(0.0), 0.0);
    EXPECT_LE(stats.percentile(0.99), 1e9);
    stats.clear();
    EXPECT_EQ(stats.count(), 0);
    stats.add(3.0, 9);
    EXPECT_NEAR(stats.percentile(0.5), 3.0, 0.03);  // one frame: its own time, not more
    EXPECT_LE(stats.percentile(0.5), 3.0);
}
