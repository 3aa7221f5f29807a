/*
 * Turns queued commands into mixed stereo sound. render() first applies the waiting commands, then
 * works in blocks: each active voice is resampled into a scratch buffer, filtered and added to its
 * group's bus, the buses are folded into their parents up to group 0, and the limiter runs on the
 * result. Clips and filters that are dropped go back through the queue, so that freeing them is
 * left to the game thread.
 */
#include "engine/audio/MixerCore.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/audio/AudioClip.h"

namespace engine {

using Type = AudioCommand::Type;

MixerCore::MixerCore(std::shared_ptr<AudioCommandQueue> queue, int sampleRate)
    : queue_(std::move(queue)), sampleRate_(sampleRate > 0 ? sampleRate : 48000) {
    voices_.resize(AudioCommandQueue::maxVoices);
    // Group 0 takes every voice without a usable group, so it must work before any command
    // arrives.
    groups_[0].used = true;
}

template <class T>
void MixerCore::retire(std::shared_ptr<T>& object) {
    // The cast to const void lets one queue hold clips and filters alike; the shared pointer still
    // remembers how to delete the real type.
    if (object) queue_->retire(std::shared_ptr<const void>(std::move(object)));
    object.reset();
}

void MixerCore::apply(AudioCommand& c) {
    if (c.type == Type::SetListenerFilter) {
        retire(listenerFilter_);
        listenerFilter_ = std::move(c.filter);
        return;
    }
    if (c.type == Type::SetGroupGain || c.type == Type::SetGroupFilter) {
        if (c.target < 0 || c.target >= maxGroups) return;
        Group& g = groups_[c.target];
        if (c.type == Type::SetGroupGain) {
            // Parents always have lower indices, so one backwards pass sums the tree.
            g.used = true;
            // The clamp enforces that order whatever the command says: group 2 asking for parent 7
            // gets 1, and asking for -1 gets 0.
            g.parent = c.target == 0 ? -1 : std::clamp(c.group, 0, c.target - 1);
            g.targetGain = c.value;
        } else {
            retire(g.filter);
            g.filter = std::move(c.filter);
            g.filterState.reset();
        }
        return;
    }
    if (c.target < 0 || c.target >= static_cast<int>(voices_.size())) return;
    Voice& v = voices_[c.target];
    switch (c.type) {
    case Type::Play:
        retire(v.clip);
        retire(v.filter);
        v.clip = std::move(c.clip);
        v.filter = std::move(c.filter);
        v.active = v.clip && v.clip->frames() > 0;
        // A clip whose samples are still being made is parked here; renderBlock() asks it again
        // every block and starts it from frame 0 once ready.
        v.waiting = v.clip && !v.clip->ready();
        v.stopping = false;
        v.position = 0.0;
        v.gain = v.targetGain = c.value;  // no fade-in: keep the attack
        v.loop = c.loop;
        v.bypass = c.bypass;
        v.group = c.group;
        v.serial = c.serial;
        v.filterState.reset();
        v.listenerState.reset();
        break;
    case Type::Stop:
        // A short fade instead of a cut, so stopping never clicks.
        if (v.active) v.stopping = true;
        // The flag has to go along with the clip, since renderBlock() calls v.clip->ready()
        // whenever it is set.
        if (v.waiting) {
            v.waiting = false;
            retire(v.clip);
        }
        break;
    case Type::SetVolume: v.targetGain = c.value; break;
    case Type::SetLoop: v.loop = c.loop; break;
    case Type::SetOutput: v.group = c.group; break;
    case Type::SetBypass: v.bypass = c.bypass; break;
    case Type::SetSourceFilter:
        retire(v.filter);
        v.filter = std::move(c.filter);
        break;
    case Type::Release:
        // Unlike Stop there is no fade: the voice falls silent from the next block.
        v.active = false;
        v.waiting = false;
        retire(v.clip);
        retire(v.filter);
        break;
    default: break;
    }
}

void MixerCore::render(float* out, int frames) {
    AudioCommand c;
    // Commands are taken before the first block only, so one that arrives during the mixing may
    // wait for the next call.
    while (queue_->pop(c)) {
        apply(c);
        // Whatever the command still holds goes back to the game thread too.
        retire(c.clip);
        retire(c.filter);
    }
    while (frames > 0) {
        int n = std::min(frames, blockFrames);
        renderBlock(out, n);
        out += 2 * n;
        frames -= n;
    }
}

void MixerCore::renderBlock(float* out, int frames) {
    for (auto& g : groups_)
        if (g.used) std::fill(g.bus.begin(), g.bus.begin() + 2 * frames, 0.0f);

    for (int i = 0; i < static_cast<int>(voices_.size()); ++i) {
        Voice& v = voices_[i];
        if (v.waiting && v.clip->ready()) {
            v.waiting = false;
            v.active = v.clip->frames() > 0;
            v.position = 0.0;
        }
        if (v.active) renderVoice(i, v, frames);
    }

    // Running from the highest index down, a child is complete before its parent is processed.
    // With group 3 under 1 and 1 under 0, bus 3 is added to bus 1 before bus 1 gets its own filter
    // and gain.
    for (int gi = maxGroups - 1; gi >= 0; --gi) {
        Group& g = groups_[gi];
        if (!g.used) continue;
        float* bus = g.bus.data();
        if (g.filter) g.filter->process(g.filterState, bus, frames, sampleRate_);
        // Level changes glide over one block: no zipper noise from sliders.
        const float step = (g.targetGain - g.gain) / static_cast<float>(frames);
        float gain = g.gain;
        for (int f = 0; f < frames; ++f) {
            gain += step;
            bus[2 * f] *= gain;
            bus[2 * f + 1] *= gain;
        }
        g.gain = g.targetGain;
        // The root has no parent; going on would add its bus to itself and double the sound.
        if (gi == 0) break;
        float* parent = groups_[g.parent >= 0 ? g.parent : 0].bus.data();
        for (int s = 0; s < 2 * frames; ++s) parent[s] += bus[s];
    }

    std::memcpy(out, groups_[0].bus.data(), sizeof(float) * 2 * static_cast<std::size_t>(frames));
    limiter_.process(out, frames, sampleRate_);
}

void MixerCore::renderVoice(int slot, Voice& v, int frames) {
    const AudioClip& clip = *v.clip;
    const int16_t* data = clip.pcm().data();
    const std::size_t length = clip.frames();
    const std::size_t loopStart = clip.loopStartFrame();
    const bool stereo = clip.channels() == 2;
    // Source frames per output frame: a 24000 Hz clip at 48000 Hz advances by 0.5, so every second
    // output frame falls midway between two samples.
    const double step = static_cast<double>(clip.sampleRate()) / sampleRate_;
    float* buf = scratch_.data();

    // Gain ramps to its target over the block; a stopping voice fades out in
    // at most 5 ms.
    const float endGain = v.stopping ? 0.0f : v.targetGain;
    // At 48000 Hz the fade takes 240 frames, or the whole block if that is shorter, so it always
    // ends within this call. The lower bound of 1 avoids a division by zero.
    const int rampFrames = v.stopping ? std::min(frames, std::max(1, sampleRate_ / 200)) : frames;
    const float gainStep = (endGain - v.gain) / static_cast<float>(rampFrames);

    int written = 0;
    bool ended = false;
    for (; written < frames; ++written) {
        if (v.position >= static_cast<double>(length)) {
            if (!v.loop) {
                ended = true;
                break;
            }
            const double loopLength = static_cast<double>(length - loopStart);
            // The overshoot is kept so the loop stays in time: with length 1000 and loop start
            // 200, position 1000.5 becomes 200.5.
            v.position =
                static_cast<double>(loopStart) + std::fmod(v.position - static_cast<double>(length), loopLength);
        }
        std::size_t i0 = static_cast<std::size_t>(v.position);
        float frac = static_cast<float>(v.position - static_cast<double>(i0));
        std::size_t i1 = i0 + 1;
        // The last frame blends into the loop start, or holds its own value when there is no loop,
        // so nothing is read past the end.
        if (i1 >= length) i1 = v.loop ? loopStart : i0;
        float l, r;
        if (stereo) {
            const float l0 = AudioClip::toFloat(data[2 * i0]), l1 = AudioClip::toFloat(data[2 * i1]);
            const float r0 = AudioClip::toFloat(data[2 * i0 + 1]), r1 = AudioClip::toFloat(data[2 * i1 + 1]);
            l = l0 + frac * (l1 - l0);
            r = r0 + frac * (r1 - r0);
        } else {
            const float a = AudioClip::toFloat(data[i0]), b = AudioClip::toFloat(data[i1]);
            l = r = a + frac * (b - a);
        }
        // The last ramp step sets the target exactly, so a stopping voice reaches true zero and
        // stays there for the rest of the block.
        if (written < rampFrames) v.gain = written + 1 == rampFrames ? endGain : v.gain + gainStep;
        buf[2 * written] = l * v.gain;
        buf[2 * written + 1] = r * v.gain;
        v.position += step;
    }
    // The scratch buffer still holds an earlier voice's sound after the point where this clip
    // ended.
    std::fill(buf + 2 * written, buf + 2 * frames, 0.0f);
    if (!v.stopping) v.gain = v.targetGain;  // no drift from the ramp steps

    if (v.filter) v.filter->process(v.filterState, buf, frames, sampleRate_);
    // The listener's filter is shared by many voices, so each voice keeps its own filter memory
    // for it.
    if (listenerFilter_ && !v.bypass) listenerFilter_->process(v.listenerState, buf, frames, sampleRate_);

    int group = (v.group >= 0 && v.group < maxGroups && groups_[v.group].used) ? v.group : 0;
    float* bus = groups_[group].bus.data();
    for (int s = 0; s < 2 * frames; ++s) bus[s] += buf[s];

    // The fade is over by now. A stopped voice is not reported as finished; only a clip that ran
    // out is.
    if (v.stopping) {
        v.active = false;
        v.stopping = false;
        retire(v.clip);
    } else if (ended) {
        finish(slot, v);
    }
}

void MixerCore::finish(int slot, Voice& v) {
    v.active = false;
    retire(v.clip);
    // The serial tells which play has ended, so a late report can be told apart from a newer play
    // in the same slot.
    queue_->markFinished(slot, v.serial);
}

}  // namespace engine
