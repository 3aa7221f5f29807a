#include "engine/audio/SoftLimiter.h"

#include <algorithm>
#include <cmath>

namespace engine {

float SoftLimiter::softClip(float x) {
    float a = std::fabs(x);
    if (a <= knee) return x;
    float y = knee + (1.0f - knee) * std::tanh((a - knee) / (1.0f - knee));
    return x < 0.0f ? -y : y;
}

void SoftLimiter::process(float* stereo, int frames, int sampleRate) {
    const float rate = static_cast<float>(sampleRate > 0 ? sampleRate : 48000);
    // 150 ms release: long enough not to pump on bass notes.
    const float release = std::exp(-1.0f / (0.15f * rate));
    for (int i = 0; i < frames; ++i) {
        float& l = stereo[2 * i];
        float& r = stereo[2 * i + 1];
        // A broken filter or clip must not poison the device with NaNs.
        if (!std::isfinite(l)) l = 0.0f;
        if (!std::isfinite(r)) r = 0.0f;
        float peak = std::max(std::fabs(l), std::fabs(r));
        envelope_ = std::max(peak, envelope_ * release);
        float g = envelope_ > ceiling ? ceiling / envelope_ : 1.0f;
        l = softClip(l * g);
        r = softClip(r * g);
    }
}

}  // namespace engine
