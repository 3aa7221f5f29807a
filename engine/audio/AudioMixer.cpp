/*
 * Keeps the mixer groups in a flat list and finds them by name with a linear search. "Master" must
 * be created first, because master() and the default parent in addGroup() both take the front of
 * the list. Groups live behind unique_ptr, so pointers handed out stay valid when the list grows.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/audio/AudioCommandQueue.h"
#include "engine/core/Log.h"

namespace engine {

AudioMixer::AudioMixer(std::shared_ptr<AudioCommandQueue> queue) : queue_(std::move(queue)) {
    groups_.push_back(std::make_unique<MixerGroup>("Master", 0, nullptr, queue_));
    addGroup("Bgm");
    addGroup("Se");
}

bool AudioMixer::setFloat(std::string_view name, float db) {
    MixerGroup* g = group(name);
    if (!g) {
        Log::error("Audio: mixer has no parameter \"" + std::string(name) + "\"");
        return false;
    }
    g->setLevel(db);
    return true;
}

bool AudioMixer::getFloat(std::string_view name, float& db) const {
    MixerGroup* g = group(name);
    if (!g) return false;
    db = g->level();
    return true;
}

MixerGroup* AudioMixer::group(std::string_view name) const {
    for (auto& g : groups_)
        if (g->name() == name) return g.get();
    return nullptr;
}

MixerGroup* AudioMixer::addGroup(const std::string& name, MixerGroup* parent) {
    if (group(name) || static_cast<int>(groups_.size()) >= maxGroups) {
        Log::error("Audio: cannot add mixer group \"" + name + "\"");
        return nullptr;
    }
    if (!parent) parent = groups_.front().get();
    // The index is the group's place in the list and stays true because groups are only ever
    // appended. Commands use it to address the group.
    int index = static_cast<int>(groups_.size());
    groups_.push_back(std::make_unique<MixerGroup>(name, index, parent, queue_));
    groups_.back()->resend();
    return groups_.back().get();
}

void AudioMixer::resend() const {
    for (auto& g : groups_) g->resend();
}

}  // namespace engine
