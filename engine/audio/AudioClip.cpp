/*
 * Stores a clip as 16-bit samples and measures its level. Both the public constructor and fill()
 * end in take(), which writes samples, frame count and loop start before it raises ready_. A
 * thread that sees ready() return true therefore also sees the finished data.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

namespace engine {

AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples,
                     std::size_t loopStartFrame)
    : AudioClip(Pending{}, std::move(name), sampleRate, channels) {
    take(samples, loopStartFrame);
}

AudioClip::AudioClip(Pending, std::string name, int sampleRate, int channels)
    : name_(std::move(name)), sampleRate_(sampleRate > 0 ? sampleRate : 48000), channels_(channels == 2 ? 2 : 1) {}

std::shared_ptr<AudioClip> AudioClip::pending(std::string name, int sampleRate, int channels) {
    return std::shared_ptr<AudioClip>(new AudioClip(Pending{}, std::move(name), sampleRate, channels));
}

// The check and the write are not one atomic step, so only one thread may fill a given clip;
// AudioLibrary ensures that with claim().
void AudioClip::fill(const std::vector<float>& samples, std::size_t loopStartFrame) {
    if (!ready()) take(samples, loopStartFrame);
}

void AudioClip::take(const std::vector<float>& samples, std::size_t loopStartFrame) {
    // A trailing half frame of a stereo buffer is dropped rather than read past.
    frames_ = samples.size() / static_cast<std::size_t>(channels_);
    pcm_.resize(frames_ * static_cast<std::size_t>(channels_));
    // Scaling by 32767 keeps the range symmetric: -1.0 becomes -32767, and 0.5 gives 16383.5,
    // which rounds to 16384.
    for (std::size_t i = 0; i < pcm_.size(); ++i)
        pcm_[i] = static_cast<int16_t>(std::lround(std::clamp(samples[i], -1.0f, 1.0f) * 32767.0f));
    loopStart_ = loopStartFrame < frames_ ? loopStartFrame : 0;
    ready_.store(true, std::memory_order_release);
}

double AudioClip::seconds() const { return static_cast<double>(frames()) / sampleRate_; }

float AudioClip::peakDb() const {
    int peak = 0;
    for (int16_t s : pcm_) peak = std::max(peak, std::abs(static_cast<int>(s)));
    // Half scale, 16384, reads about -6 dB; silence has no logarithm, hence the fixed floor.
    return peak > 0 ? 20.0f * std::log10(peak / 32767.0f) : -200.0f;
}

float AudioClip::rmsDb() const {
    if (pcm_.empty()) return -200.0f;
    double sum = 0.0;
    for (int16_t s : pcm_) sum += static_cast<double>(toFloat(s)) * toFloat(s);
    double rms = std::sqrt(sum / static_cast<double>(pcm_.size()));
    return rms > 0.0 ? static_cast<float>(20.0 * std::log10(rms)) : -200.0f;
}

}  // namespace engine
