#pragma once
#include <atomic>

namespace engine {

// Second-order high-pass filter (12 dB per octave). With the cut-off around
// 1 kHz it takes the body out of the music, which reads as "muffled behind a
// menu". It can sit on a source, on a mixer group or on the listener.
//
// Settings are written by the game thread and read by the audio thread, so
// they are atomics. Switching on or off cross-fades over a few milliseconds
// so the music never clicks.
class HighPassFilter {
public:
    static constexpr float defaultCutoff = 1000.0f;

    explicit HighPassFilter(float cutoffHz = defaultCutoff, float q = 0.7071f);

    void setEnabled(bool enabled) { enabled_.store(enabled, std::memory_order_relaxed); }
    bool enabled() const { return enabled_.load(std::memory_order_relaxed); }
    // Clamped to 10 Hz .. 20 kHz (and below half the sample rate when used).
    void setCutoff(float hz);
    float cutoff() const { return cutoff_.load(std::memory_order_relaxed); }
    // Resonance: 0.7071 is flat; higher values ring at the cut-off.
    void setQ(float q);
    float q() const { return q_.load(std::memory_order_relaxed); }

    // Filter memory for one place the filter is attached to (audio thread).
    struct State {
        float x1[2] = {0, 0}, x2[2] = {0, 0}, y1[2] = {0, 0}, y2[2] = {0, 0};
        float wet = 0.0f;  // 0 = dry, 1 = fully filtered
        void reset() { *this = State{}; }
    };

    // Audio thread: filters interleaved stereo frames in place.
    void process(State& state, float* stereo, int frames, int sampleRate) const;

private:
    std::atomic<bool> enabled_{false};
    std::atomic<float> cutoff_;
    std::atomic<float> q_;
};

}  // namespace engine
