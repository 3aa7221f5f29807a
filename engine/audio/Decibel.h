#pragma once

namespace engine {

// Level conversions for mixer groups and meters. 0 dB is unity gain; at or
// below `silent` a level is treated as fully off (like a fader at the bottom).
struct Decibel {
    static constexpr float silent = -80.0f;
    // Highest level a group accepts: a little headroom above unity.
    static constexpr float maximum = 20.0f;

    static float toGain(float db);
    // Gains at or below the silent level come back as `silent`.
    static float fromGain(float gain);
};

}  // namespace engine
