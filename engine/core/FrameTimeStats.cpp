#include "engine/core/FrameTimeStats.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
const double kLogGrowth = std::log(1.01);
}

void FrameTimeStats::clear() { *this = FrameTimeStats{}; }

void FrameTimeStats::add(double ms, int64_t frame) {
    if (!(ms >= 0)) ms = 0;  // NaN or a clock that stepped back
    int b = 0;
    if (ms > kMinMs) b = std::min(kBuckets - 1, static_cast<int>(std::log(ms / kMinMs) / kLogGrowth) + 1);
    ++buckets_[b];
    if (count_ == 0 || ms > maxMs_) {
        maxMs_ = ms;
        maxFrame_ = frame;
    }
    ++count_;
}

double FrameTimeStats::percentile(double q) const {
    if (count_ == 0) return 0;
    if (q >= 1) return maxMs_;
    // The same rank rule as the benchmarks: the nearest of count - 1 steps.
    const int64_t rank = static_cast<int64_t>(std::max(0.0, q) * static_cast<double>(count_ - 1) + 0.5);
    int64_t seen = 0;
    for (int b = 0; b < kBuckets; ++b) {
        seen += buckets_[b];
        if (seen <= rank) continue;
        if (b == 0) return 0;  // under a microsecond
        // The bucket's geometric middle, never past what was measured.
        const double mid = kMinMs * std::pow(kGrowth, b - 0.5);
        return std::min(mid, maxMs_);
    }
    return maxMs_;
}

nlohmann::json FrameTimeStats::toJson() const {
    return {{"frames", count_}, {"medianMs", percentile(0.5)}, {"p95Ms", percentile(0.95)}, {"p99Ms", percentile(0.99)},
            {"maxMs", maxMs_},  {"maxFrame", maxFrame_}};
}

}  // namespace engine
