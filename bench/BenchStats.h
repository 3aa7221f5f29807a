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

// The frames of a GL benchmark in their parts: the whole frame, present
// (where the driver draws), and the game's part without it, as wall time and
// as the game thread's processor time (which a driver's threads taking the
// game's processor cannot swell). Run such a benchmark pinned to one, two and
// four processors (taskset) to compare.
struct FrameParts {
    std::vector<double> total, game, gameCpu, present;

    void clear() { total.clear(), game.clear(), gameCpu.clear(), present.clear(); }
    // A frame of frameMs (wall) and cpuMs (the game thread's processor time)
    // whose present took presentMs and presentCpuMs of them.
    void add(double frameMs, double cpuMs, double presentMs, double presentCpuMs) {
        total.push_back(frameMs);
        present.push_back(presentMs);
        game.push_back(frameMs - presentMs);
        gameCpu.push_back(cpuMs - presentCpuMs);
    }
    // frame_ms_*, game_frame_ms_*, game_cpu_frame_ms_* and present_ms_median.
    void report(benchmark::State& state) const {
        reportFrames(state, total);
        reportFrames(state, game, "game_");
        reportFrames(state, gameCpu, "game_cpu_");
        state.counters["present_ms_median"] = percentile(present, 0.5);
    }
};

}  // namespace bench_support
