#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

namespace engine {

AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples,
                     std::size_t loopStartFrame)
    : name_(std::move(name)),
      sampleRate_(sampleRate > 0 ? sampleRate : 48000),
      channels_(channels == 2 ? 2 : 1),
      samples_(std::move(samples)) {
    // A trailing half frame of a stereo buffer is dropped rather than read past.
    frames_ = samples_.size() / static_cast<std::size_t>(channels_);
    samples_.resize(frames_ * static_cast<std::size_t>(channels_));
    loopStart_ = loopStartFrame < frames_ ? loopStartFrame : 0;
}

double AudioClip::seconds() const { return static_cast<double>(frames_) / sampleRate_; }

float AudioClip::peakDb() const {
    float peak = 0.0f;
    for (float s : samples_) peak = std::max(peak, std::fabs(s));
    return peak > 0.0f ? 20.0f * std::log10(peak) : -200.0f;
}

float AudioClip::rmsDb() const {
    if (samples_.empty()) return -200.0f;
    double sum = 0.0;
    for (float s : samples_) sum += static_cast<double>(s) * s;
    double rms = std::sqrt(sum / static_cast<double>(samples_.size()));
    return rms > 0.0 ? static_cast<float>(20.0 * std::log10(rms)) : -200.0f;
}

}  // namespace engine
