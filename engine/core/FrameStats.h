#pragma once
#include <cstddef>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

// The frame times of a real-clock run, kept for the last kWindow frames:
// the work of each frame (input to present) and the time from one frame's
// start to the next (what the player sees). The report carries them as
// "frameTimes" (median, 95th percentile, worst; the medians of the frame's
// parts beside them), so a build can be measured the same way on the desktop
// and in a browser.
class FrameStats {
public:
    static constexpr std::size_t kWindow = 600;  // 10 s at 60 frames a second

    // Starts recording (an engine system) and adds the report section.
    static void install();
    static void uninstall();
    // Forgets what was recorded: the next kWindow frames start afresh.
    static void clear();
    // The time the game stood paused (a hidden page) is no frame interval.
    static void skipInterval();

    // One frame: its work and the interval since the previous frame's start;
    // parts: fixed steps, updates, drawing (Engine::FrameTimings), when known.
    static void record(double workMs, double intervalMs, const double* partsMs = nullptr);
    static nlohmann::json summary();

    // Nearest-rank percentile (q in 0..1) of values; 0 for none.
    static double percentile(std::vector<double> values, double q);
};

}  // namespace engine
