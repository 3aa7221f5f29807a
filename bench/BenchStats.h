#pragma once
// Figures over the frames a benchmark measured.
#include <algorithm>
#include <vector>

namespace bench_support {

// The q-quantile (0 to 1) of the values, the nearest one; 0 when there are none.
inline double percentile(std::vector<double> v, double q) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    size_t i = static_cast<size_t>(q * static_cast<double>(v.size() - 1) + 0.5);
    return v[std::min(i, v.size() - 1)];
}

}  // namespace bench_support
