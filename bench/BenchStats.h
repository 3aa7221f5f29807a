#pragma once
// Small figures shared by the benchmarks: milliseconds of a duration and the
// percentiles of a series of frame times.
#include <algorithm>
#include <chrono>
#include <vector>

namespace bench_support {

inline double ms(std::chrono::steady_clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// The value at fraction q (0.5 median, 0.95 the 95th percentile); 0 for none.
inline double percentile(std::vector<double> v, double q) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    size_t i = static_cast<size_t>(q * static_cast<double>(v.size() - 1) + 0.5);
    return v[std::min(i, v.size() - 1)];
}

}  // namespace bench_support
