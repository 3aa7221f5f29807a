#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace engine {

// Decoded sound: float samples in [-1, 1], mono or interleaved stereo.
// Immutable once built, so the audio thread can read it without locks.
class AudioClip {
public:
    // `loopStartFrame` is where a looping source jumps back to after the last
    // frame (music with an intro loops only its main part).
    AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples,
              std::size_t loopStartFrame = 0);

    const std::string& name() const { return name_; }
    int sampleRate() const { return sampleRate_; }
    int channels() const { return channels_; }
    std::size_t frames() const { return frames_; }
    double seconds() const;
    std::size_t loopStartFrame() const { return loopStart_; }
    const std::vector<float>& samples() const { return samples_; }

    // Level meters over the whole clip, in dBFS (−inf shown as −200).
    float peakDb() const;
    float rmsDb() const;

private:
    std::string name_;
    int sampleRate_;
    int channels_;
    std::vector<float> samples_;
    std::size_t frames_;
    std::size_t loopStart_;
};

}  // namespace engine
