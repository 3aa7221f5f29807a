/*
 * Holds the clock in one static struct that beginFrame advances once per frame; the getters read
 * it, and a fixed step overrides both deltas without touching the stored ones.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {
namespace {
struct Clock {
    float delta = 0, unscaledDelta = 0, scale = 1;
    double time = 0, unscaledTime = 0;
    int64_t frame = -1;  // the first frame is frame 0
    int target = 60;
    bool inFixed = false;
};
Clock& clock() {
    static Clock c;
    return c;
}
}  // namespace

float Time::deltaTime() { return clock().inFixed ? kFixedDeltaTime : clock().delta; }
float Time::unscaledDeltaTime() { return clock().inFixed ? kFixedDeltaTime : clock().unscaledDelta; }
float Time::timeScale() { return clock().scale; }
// Negative scales become 0, so scaled time can stand still but not run backwards.
void Time::setTimeScale(float scale) { clock().scale = std::max(0.0f, scale); }
double Time::time() { return clock().time; }
double Time::unscaledTime() { return clock().unscaledTime; }
int64_t Time::frameCount() { return clock().frame; }
int Time::targetFrameRate() { return clock().target; }
void Time::setTargetFrameRate(int fps) { clock().target = fps; }
int Time::effectiveFrameRate() { return clock().target > 0 ? clock().target : 60; }
bool Time::inFixedStep() { return clock().inFixed; }
void Time::setInFixedStep(bool inStep) { clock().inFixed = inStep; }

void Time::beginFrame(double realFrameSeconds) {
    auto& c = clock();
    // The cap comes before the scale: a 0.5 s frame at scale 2 gives an unscaled delta of 1/3 s
    // and a scaled one of 2/3 s. A negative frame time counts as 0.
    float real = static_cast<float>(std::min<double>(std::max(0.0, realFrameSeconds), kMaxDeltaTime));
    c.unscaledDelta = real;
    c.delta = real * c.scale;
    c.time += c.delta;
    c.unscaledTime += real;
    c.frame += 1;
}

void Time::reset() { clock() = Clock{}; }

}  // namespace engine
