/*
 * Keeps a group's level, filter and parent on the game thread and posts changes to the mixer as
 * commands that name the group by index. The stored values outlast the output: resend() posts them
 * again for a newly attached core.
 */
#include "engine/audio/MixerGroup.h"

#include <cmath>

#include "engine/audio/AudioCommandQueue.h"
#include "engine/audio/Decibel.h"
#include "engine/audio/HighPassFilter.h"

namespace engine {

MixerGroup::MixerGroup(std::string name, int index, MixerGroup* parent, std::shared_ptr<AudioCommandQueue> queue)
    : name_(std::move(name)), index_(index), parent_(parent), queue_(std::move(queue)) {}

void MixerGroup::setLevel(float db) {
    if (std::isnan(db)) return;
    // Levels under -80 are stored as given, so level() returns them although gain() is 0.
    levelDb_ = db > Decibel::maximum ? Decibel::maximum : db;
    AudioCommand c;
    c.type = AudioCommand::Type::SetGroupGain;
    c.target = index_;
    c.group = parent_ ? parent_->index() : -1;
    c.value = gain();
    queue_->post(std::move(c));
}

float MixerGroup::gain() const { return Decibel::toGain(levelDb_); }

float MixerGroup::totalGain() const {
    float g = gain();
    // Gains multiply up the chain: 0.5 under a parent at 0.5 gives 0.25, and one silent parent
    // gives 0.
    for (MixerGroup* p = parent_; p; p = p->parent()) g *= p->gain();
    return g;
}

void MixerGroup::setFilter(std::shared_ptr<HighPassFilter> filter) {
    filter_ = std::move(filter);
    AudioCommand c;
    c.type = AudioCommand::Type::SetGroupFilter;
    c.target = index_;
    c.filter = filter_;
    queue_->post(std::move(c));
}

void MixerGroup::resend() const {
    AudioCommand c;
    c.type = AudioCommand::Type::SetGroupGain;
    c.target = index_;
    c.group = parent_ ? parent_->index() : -1;
    c.value = gain();
    queue_->post(std::move(c));
    AudioCommand f;
    f.type = AudioCommand::Type::SetGroupFilter;
    f.target = index_;
    f.filter = filter_;
    queue_->post(std::move(f));
}

}  // namespace engine
