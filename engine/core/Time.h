#pragma once
#include <cstdint>

namespace engine {

// The frame clock. The engine writes it; everything else reads it.
class Time {
public:
    // Scaled frame time: min(real frame time, 1/3 s) x time scale.
    // Inside a fixed step it is the fixed step length (scaled steps are always whole).
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime() { return kFixedDeltaTime; }
    static float timeScale();
    static void setTimeScale(float scale);
    // Scaled and unscaled seconds since start-up (advance once per frame).
    static double time();
    static double unscaledTime();
    static int64_t frameCount();
    // 60 by default; 0 or less means the platform default (60 here).
    static int targetFrameRate();
    static void setTargetFrameRate(int fps);
    static int effectiveFrameRate();
    static bool inFixedStep();

    static constexpr float kFixedDeltaTime = 0.02f;
    static constexpr float kMaxDeltaTime = 1.0f / 3.0f;

    // Engine side.
    static void beginFrame(double realFrameSeconds);
    static void setInFixedStep(bool inStep);
    static void reset();
};

}  // namespace engine
