#pragma once
#include <chrono>
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/audio/AudioCommand.h"

namespace engine {

class AudioClip;
class AudioMixer;
class AudioCommandQueue;
class HighPassFilter;
class MixerGroup;

// A player of one clip at a time (game-thread object, made by
// AudioSystem::createSource). Every setter takes effect in the next audio
// block; nothing here waits for the audio thread.
class AudioSource {
public:
    AudioSource(std::shared_ptr<AudioCommandQueue> queue, std::shared_ptr<AudioMixer> mixer);
    ~AudioSource();
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    // Changing the clip stops what is playing.
    void setClip(std::shared_ptr<const AudioClip> clip);
    const std::shared_ptr<const AudioClip>& clip() const { return clip_; }

    // 0 .. 1, clamped.
    void setVolume(float volume);
    float volume() const { return volume_; }

    void setLoop(bool loop);
    bool loop() const { return loop_; }

    // Where the sound goes; null or an unknown name means "Master".
    void setOutputGroup(const MixerGroup* group);
    bool setOutputGroup(std::string_view groupName);
    const MixerGroup* outputGroup() const { return group_; }

    // Sources that bypass listener effects skip the listener's filter.
    void setBypassListenerEffects(bool bypass);
    bool bypassListenerEffects() const { return bypass_; }

    // A filter of this source alone (empty pointer removes it).
    void setFilter(std::shared_ptr<HighPassFilter> filter);
    const std::shared_ptr<HighPassFilter>& filter() const { return filter_; }

    // Plays the clip from its first frame (restarting if already playing).
    // Without a clip nothing happens.
    void play();
    void stop();
    // True from play() until stop() or the end of a non-looping clip. Without
    // an audio output the end is estimated from the clip length.
    bool isPlaying() const;

private:
    void post(AudioCommand::Type type);

    std::shared_ptr<AudioCommandQueue> queue_;
    std::shared_ptr<AudioMixer> mixer_;
    int slot_ = -1;
    std::shared_ptr<const AudioClip> clip_;
    std::shared_ptr<HighPassFilter> filter_;
    float volume_ = 1.0f;
    bool loop_ = false;
    bool bypass_ = false;
    const MixerGroup* group_ = nullptr;
    bool playing_ = false;
    std::uint32_t serial_ = 0;
    std::chrono::steady_clock::time_point started_{};
};

}  // namespace engine
