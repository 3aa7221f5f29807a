#pragma once
#include <array>
#include <cstdint>

#include <nlohmann/json.hpp>

namespace engine {

// The frame times of a whole run in constant memory, however long it lasts:
// a histogram of logarithmic buckets 1 % wide (so a percentile is off by at
// most half a percent) from 1 microsecond to about 11 minutes, with the exact
// maximum and the frame that took it.
class FrameTimeStats {
public:
    void clear();
    void add(double ms, int64_t frame);
    int64_t count() const { return count_; }
    // The time at fraction q of the frames (0.5 median, 0.99 the 99th
    // percentile), 0 with no frames; the exact maximum at q = 1.
    double percentile(double q) const;
    double maxMs() const { return maxMs_; }
    int64_t maxFrame() const { return maxFrame_; }
    // {"frames", "medianMs", "p95Ms", "p99Ms", "maxMs", "maxFrame"}.
    nlohmann::json toJson() const;

private:
    static constexpr double kMinMs = 0.001;
    static constexpr double kGrowth = 1.01;
    static constexpr int kBuckets = 2048;
    std::array<uint32_t, kBuckets> buckets_{};
    int64_t count_ = 0;
    double maxMs_ = 0;
    int64_t maxFrame_ = -1;
};

}  // namespace engine
