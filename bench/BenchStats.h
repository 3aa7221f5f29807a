#pragma once
// Small figures shared by the benchmarks: milliseconds of a duration, the
// percentiles of a series of frame times, and the frame counters every frame
// benchmark reports.
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace bench_support {

inline double ms(std::chrono::steady_clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// CPU time of the calling thread so far: frame costs without what other
// processes on a busy machine take.
inline double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// The value at fraction q (0.5 median, 0.95 the 95th percentile); 0 for none.
inline double percentile(std::vector<double> v, double q) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    size_t i = static_cast<size_t>(q * static_cast<double>(v.size() - 1) + 0.5);
    return v[std::min(i, v.size() - 1)];
}

// frame_ms_median, frame_ms_p95, frame_ms_p99 and frame_ms_max of `frames`
// (milliseconds); `prefix` names a second series ("step_" gives step_frame_ms_...).
inline void reportFrames(benchmark::State& state, const std::vector<double>& frames, const std::string& prefix = "") {
    state.counters[prefix + "frame_ms_median"] = percentile(frames, 0.5);
    state.counters[prefix + "frame_ms_p95"] = percentile(frames, 0.95);
    state.counters[prefix + "frame_ms_p99"] = percentile(frames, 0.99);
    state.counters[prefix + "frame_ms_max"] = frames.empty() ? 0 : *std::max_element(frames.begin(), frames.end());
}

}  // namespace bench_support
