#pragma once
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// Decoded sound: 16-bit samples, mono or interleaved stereo, made from float
// samples in [-1, 1] (clamped). Sixteen bits are what the device plays, in
// half the memory of floats: the game's music alone took 64 MB as floats.
//
// A clip can also be made pending: its samples come later, once, from
// whichever thread synthesises them (music is made in the background while
// the game starts). Until then it has no frames, and nothing plays it. The
// samples never change once there, so the audio thread reads them without
// locks.
class AudioClip {
public:
    // `loopStartFrame` is where a looping source jumps back to after the last
    // frame (music with an intro loops only its main part).
    AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples,
              std::size_t loopStartFrame = 0);
    static std::shared_ptr<AudioClip> pending(std::string name, int sampleRate, int channels);
    // Gives a pending clip its samples; ignored for a clip that has them.
    void fill(const std::vector<float>& samples, std::size_t loopStartFrame = 0);
    bool ready() const { return ready_.load(std::memory_order_acquire); }

    const std::string& name() const { return name_; }
    int sampleRate() const { return sampleRate_; }
    int channels() const { return channels_; }
    // 0 while pending.
    std::size_t frames() const { return ready() ? frames_ : 0; }
    double seconds() const;
    std::size_t loopStartFrame() const { return loopStart_; }
    // The samples (empty while pending); sample i as a float in [-1, 1].
    const std::vector<int16_t>& pcm() const { return pcm_; }
    static float toFloat(int16_t s) { return static_cast<float>(s) * (1.0f / 32767.0f); }

    // Level meters over the whole clip, in dBFS (−inf shown as −200).
    float peakDb() const;
    float rmsDb() const;

private:
    struct Pending {};
    AudioClip(Pending, std::string name, int sampleRate, int channels);
    void take(const std::vector<float>& samples, std::size_t loopStartFrame);

    std::string name_;
    int sampleRate_;
    int channels_;
    std::vector<int16_t> pcm_;
    std::size_t frames_ = 0;
    std::size_t loopStart_ = 0;
    std::atomic<bool> ready_{false};
};

}  // namespace engine
