/*
 * Controls one voice slot by posting commands to the shared queue. Setters for volume, loop,
 * output, bypass and filter store the value first and then post, since post() reads the members.
 * play() takes a new serial, and isPlaying() compares it with the last one the audio side reported
 * finished for the slot. A source without a slot keeps its settings but posts nothing.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioCommandQueue.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/HighPassFilter.h"
#include "engine/core/Log.h"

namespace engine {

using Type = AudioCommand::Type;

AudioSource::AudioSource(std::shared_ptr<AudioCommandQueue> queue, std::shared_ptr<AudioMixer> mixer)
    : queue_(std::move(queue)), mixer_(std::move(mixer)) {
    slot_ = queue_->allocateVoice();
    if (slot_ < 0) Log::error("Audio: too many audio sources; this one stays silent");
    group_ = &mixer_->master();
}

AudioSource::~AudioSource() {
    if (slot_ < 0) return;
    // Release goes out before the slot is freed; otherwise a new source could get the slot and
    // have its first commands followed by this release.
    post(Type::Release);
    queue_->freeVoice(slot_);
}

void AudioSource::post(Type type) {
    if (slot_ < 0) return;
    AudioCommand c;
    c.type = type;
    c.target = slot_;
    c.value = volume_;
    c.loop = loop_;
    c.bypass = bypass_;
    c.group = group_ ? group_->index() : 0;
    c.serial = serial_;
    if (c.type == Type::Play) c.clip = clip_;
    if (c.type == Type::Play || c.type == Type::SetSourceFilter) c.filter = filter_;
    queue_->post(std::move(c));
}

void AudioSource::setClip(std::shared_ptr<const AudioClip> clip) {
    if (clip == clip_) return;
    if (playing_) stop();
    clip_ = std::move(clip);
}

void AudioSource::setVolume(float volume) {
    // NaN would pass through clamp and never equal volume_, so it has to be stopped here.
    if (std::isnan(volume)) return;
    volume = std::clamp(volume, 0.0f, 1.0f);
    if (volume == volume_) return;  // the music volume is set every frame
    volume_ = volume;
    post(Type::SetVolume);
}

void AudioSource::setLoop(bool loop) {
    if (loop == loop_) return;
    loop_ = loop;
    post(Type::SetLoop);
}

void AudioSource::setOutputGroup(const MixerGroup* group) {
    if (!group) group = &mixer_->master();
    if (group == group_) return;
    group_ = group;
    post(Type::SetOutput);
}

bool AudioSource::setOutputGroup(std::string_view groupName) {
    MixerGroup* g = mixer_->group(groupName);
    // An unknown name arrives as null, which selects Master; the caller learns of it from the
    // false result.
    setOutputGroup(g);
    return g != nullptr;
}

void AudioSource::setBypassListenerEffects(bool bypass) {
    if (bypass == bypass_) return;
    bypass_ = bypass;
    post(Type::SetBypass);
}

void AudioSource::setFilter(std::shared_ptr<HighPassFilter> filter) {
    filter_ = std::move(filter);
    post(Type::SetSourceFilter);
}

void AudioSource::play() {
    // A pending clip plays from its start once its samples are made.
    if (!clip_ || (clip_->ready() && clip_->frames() == 0) || slot_ < 0) return;
    // A fresh serial tells a restart from the play before it: if play 5 is restarted as 6, a late
    // report that 5 finished does not end 6.
    serial_ = queue_->nextSerial();
    playing_ = true;
    started_ = std::chrono::steady_clock::now();
    post(Type::Play);
}

void AudioSource::stop() {
    if (!playing_) return;
    playing_ = false;
    post(Type::Stop);
}

bool AudioSource::isPlaying() const {
    if (!playing_) return false;
    if (queue_->hasConsumer()) return queue_->finishedSerial(slot_) != serial_;
    // Silent mode: nothing mixes, so judge by the clock.
    if (loop_) return true;
    std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - started_;
    // clip_ cannot be null here, because play() requires a clip and setClip() stops playback
    // before replacing it.
    return elapsed.count() < clip_->seconds();
}

}  // namespace engine
