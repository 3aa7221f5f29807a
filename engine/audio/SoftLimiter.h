#pragma once

namespace engine {

// Keeps the master output inside [-1, 1] without hard clipping: a peak
// follower with instant attack and a slow release turns the level down when
// the mix gets hot (many effects at once), and a soft knee rounds off
// whatever is left. Quiet mixes pass untouched.
class SoftLimiter {
public:
    // Level the gain stage aims at, and where the soft knee starts.
    static constexpr float ceiling = 0.89f;  // about −1 dBFS
    static constexpr float knee = 0.8f;

    // Interleaved stereo, in place (audio thread).
    void process(float* stereo, int frames, int sampleRate);
    void reset() { envelope_ = 0.0f; }
    // Current gain reduction as a linear factor (1 = none), for meters and tests.
    float gain() const { return envelope_ > ceiling ? ceiling / envelope_ : 1.0f; }

    // The knee curve alone: linear below `knee`, approaching ±1 above it.
    static float softClip(float x);

private:
    float envelope_ = 0.0f;
};

}  // namespace engine
