/*
 * Runs a second-order high-pass over stereo frames and blends the result with the dry input. The
 * setters store clamped values in atomics; process() loads them, derives the coefficients once per
 * call and works on a State held by the caller, so one filter can serve several places.
 */
#include "engine/audio/HighPassFilter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

// Both members start from valid values because the setters ignore non-finite arguments.
HighPassFilter::HighPassFilter(float cutoffHz, float q) : cutoff_(defaultCutoff), q_(0.7071f) {
    setCutoff(cutoffHz);
    setQ(q);
}

void HighPassFilter::setCutoff(float hz) {
    if (!std::isfinite(hz)) return;
    cutoff_.store(std::clamp(hz, 10.0f, 20000.0f), std::memory_order_relaxed);
}

void HighPassFilter::setQ(float q) {
    if (!std::isfinite(q)) return;
    q_.store(std::clamp(q, 0.1f, 10.0f), std::memory_order_relaxed);
}

void HighPassFilter::process(State& s, float* stereo, int frames, int sampleRate) const {
    const bool on = enabled();
    if (!on && s.wet <= 0.0f) {
        // Fully dry: forget the old signal so switching on later starts clean.
        s.reset();
        return;
    }
    const float rate = static_cast<float>(sampleRate > 0 ? sampleRate : 48000);
    // At a rate of 8000 Hz, a cut-off of 20000 Hz is lowered to 3600 Hz.
    const float fc = std::min(cutoff(), rate * 0.45f);
    const float w0 = 2.0f * std::numbers::pi_v<float> * fc / rate;
    const float cw = std::cos(w0);
    const float alpha = std::sin(w0) / (2.0f * q());
    const float a0 = 1.0f + alpha;
    const float b0 = (1.0f + cw) * 0.5f / a0;
    const float b1 = -(1.0f + cw) / a0;
    const float b2 = b0;
    const float a1 = -2.0f * cw / a0;
    const float a2 = (1.0f - alpha) / a0;
    // About 20 ms from dry to wet.
    const float step = 1.0f / (0.02f * rate);
    const float target = on ? 1.0f : 0.0f;

    for (int i = 0; i < frames; ++i) {
        // The limits land the ramp exactly on 0 or 1, so it settles, and a switched-off filter
        // reaches the early return above.
        if (s.wet != target) s.wet = on ? std::min(1.0f, s.wet + step) : std::max(0.0f, s.wet - step);
        for (int c = 0; c < 2; ++c) {
            float x = stereo[2 * i + c];
            float y = b0 * x + b1 * s.x1[c] + b2 * s.x2[c] - a1 * s.y1[c] - a2 * s.y2[c];
            // Flush denormals: a long silence must not slow the audio thread.
            if (std::fabs(y) < 1e-20f) y = 0.0f;
            s.x2[c] = s.x1[c];
            s.x1[c] = x;
            s.y2[c] = s.y1[c];
            s.y1[c] = y;
            stereo[2 * i + c] = x + s.wet * (y - x);
        }
    }
}

}  // namespace engine
