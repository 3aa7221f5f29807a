#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioCommandQueue.h"
#include "engine/audio/HighPassFilter.h"
#include "engine/audio/SoftLimiter.h"

namespace engine {

class AudioClip;

// The audio-thread half of the audio system: voices, group buses, the
// listener filter and the limiter. Only the thread that mixes touches it; the
// game thread reaches it through the command queue. No allocation, no lock.
class MixerCore {
public:
    static constexpr int blockFrames = 256;
    static constexpr int maxGroups = 16;

    MixerCore(std::shared_ptr<AudioCommandQueue> queue, int sampleRate);

    int sampleRate() const { return sampleRate_; }
    // Applies pending commands, then writes `frames` interleaved stereo frames.
    void render(float* out, int frames);

private:
    struct Voice {
        bool active = false;
        bool waiting = false;  // played before its clip's samples were made: starts when they are
        bool stopping = false;
        std::shared_ptr<const AudioClip> clip;
        double position = 0.0;
        float gain = 0.0f;
        float targetGain = 0.0f;
        bool loop = false;
        bool bypass = false;
        int group = 0;
        std::uint32_t serial = 0;
        std::shared_ptr<HighPassFilter> filter;
        HighPassFilter::State filterState;
        HighPassFilter::State listenerState;
    };
    struct Group {
        bool used = false;
        int parent = -1;
        float gain = 1.0f;
        float targetGain = 1.0f;
        std::shared_ptr<HighPassFilter> filter;
        HighPassFilter::State filterState;
        std::array<float, 2 * blockFrames> bus{};
    };

    void apply(AudioCommand& c);
    void renderBlock(float* out, int frames);
    // Adds one voice's output to its group bus.
    void renderVoice(int slot, Voice& v, int frames);
    void finish(int slot, Voice& v);
    template <class T>
    void retire(std::shared_ptr<T>& object);

    std::shared_ptr<AudioCommandQueue> queue_;
    int sampleRate_;
    std::vector<Voice> voices_;
    std::array<Group, maxGroups> groups_{};
    std::shared_ptr<HighPassFilter> listenerFilter_;
    SoftLimiter limiter_;
    std::array<float, 2 * blockFrames> scratch_{};
};

}  // namespace engine
