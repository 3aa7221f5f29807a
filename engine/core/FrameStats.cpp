/*
 * Times frames from inside the loop: an engine system notes the clock at each frame's start and
 * stores the finished frame's work, its parts and the start-to-start interval in shared rings.
 * install hooks up both that system and the report section, and uninstall removes both. summary
 * works out its figures only when asked, so recording stays cheap.
 */
#include "engine/core/FrameStats.h"

#include <algorithm>
#include <chrono>

#include "engine/core/Engine.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Report.h"

namespace engine {
namespace {
// The five vectors grow and wrap together, so the size of work stands for all of them, and next
// marks the oldest entry in each.
struct Samples {
    std::vector<double> work, interval, fixed, updates, render;
    std::size_t next = 0;  // ring position once full
};
Samples& samples() {
    static Samples s;
    return s;
}

// Reads each frame's timings at the start of the next one: by then the
// frame's whole work (drawing and presenting included) is known.
class Recorder : public EngineSystem {
public:
    // Puts the timestamp ahead of the beginFrame work of systems with a higher order.
    int order() const override { return -100000; }
    void beginFrame() override {
        auto now = std::chrono::steady_clock::now();
        // After a restart the first call only sets last_, since there is no earlier start to
        // measure from. The frame just finished then goes unrecorded, work included.
        if (started_) {
            const auto& t = Engine::lastFrameTimings();
            const double parts[3] = {t.fixedSteps, t.updates, t.render};
            FrameStats::record(t.total, std::chrono::duration<double, std::milli>(now - last_).count(), parts);
        }
        started_ = true;
        last_ = now;
    }
    void restart() { started_ = false; }

private:
    bool started_ = false;
    std::chrono::steady_clock::time_point last_;
};
Recorder& recorder() {
    static Recorder r;
    return r;
}
}  // namespace

void FrameStats::install() {
    clear();
    Engine::addSystem(&recorder());
    Report::setProvider("frameTimes", [] { return summary(); });
}

void FrameStats::uninstall() {
    Report::removeProvider("frameTimes");
    Engine::removeSystem(&recorder());
}

void FrameStats::clear() {
    samples() = Samples{};
    recorder().restart();
}

void FrameStats::skipInterval() { recorder().restart(); }

void FrameStats::record(double workMs, double intervalMs, const double* partsMs) {
    Samples& s = samples();
    const double values[5] = {workMs, intervalMs, partsMs ? partsMs[0] : 0, partsMs ? partsMs[1] : 0,
                              partsMs ? partsMs[2] : 0};
    std::vector<double>* series[5] = {&s.work, &s.interval, &s.fixed, &s.updates, &s.render};
    const bool full = s.work.size() >= kWindow;
    for (int i = 0; i < 5; ++i) {
        if (full) (*series[i])[s.next] = values[i];
        else series[i]->push_back(values[i]);
    }
    if (full) s.next = (s.next + 1) % kWindow;
}

// Takes its own copy because sorting the ring itself would break its age order.
double FrameStats::percentile(std::vector<double> v, double q) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    // Adding 0.5 before truncating rounds to the nearest rank: 600 values at q 0.95 give 569.55,
    // so index 569.
    auto i = static_cast<std::size_t>(q * static_cast<double>(v.size() - 1) + 0.5);
    return v[std::min(i, v.size() - 1)];
}

nlohmann::json FrameStats::summary() {
    const Samples& s = samples();
    auto describe = [](const std::vector<double>& v) {
        return nlohmann::json{{"median", percentile(v, 0.5)},
                              {"p95", percentile(v, 0.95)},
                              {"max", v.empty() ? 0.0 : *std::max_element(v.begin(), v.end())}};
    };
    return {{"frames", s.work.size()},
            {"workMs", describe(s.work)},
            {"intervalMs", describe(s.interval)},
            {"partsMedianMs",
             {{"fixedSteps", percentile(s.fixed, 0.5)},
              {"updates", percentile(s.updates, 0.5)},
              {"render", percentile(s.render, 0.5)}}}};
}

}  // namespace engine
