#pragma once
#include <memory>
#include <string>

namespace engine {

class AudioCommandQueue;
class HighPassFilter;

// A bus of the mixer: sources routed to it (and child groups) are summed,
// filtered if a filter is attached, scaled by the group's level and passed to
// the parent group. "Master" has no parent and feeds the output.
// Created and owned by AudioMixer; game-thread object.
class MixerGroup {
public:
    MixerGroup(std::string name, int index, MixerGroup* parent, std::shared_ptr<AudioCommandQueue> queue);
    MixerGroup(const MixerGroup&) = delete;
    MixerGroup& operator=(const MixerGroup&) = delete;

    const std::string& name() const { return name_; }
    MixerGroup* parent() const { return parent_; }
    int index() const { return index_; }

    // Level in decibels: 0 = unity, at or below −80 = silent, at most +20.
    void setLevel(float db);
    float level() const { return levelDb_; }
    // Linear gain of this group alone, and including every parent.
    float gain() const;
    float totalGain() const;

    // Filters the group's whole bus (empty pointer removes it).
    void setFilter(std::shared_ptr<HighPassFilter> filter);
    const std::shared_ptr<HighPassFilter>& filter() const { return filter_; }

    // Sends the current level and filter again (after an output opened).
    void resend() const;

private:
    std::string name_;
    int index_;
    MixerGroup* parent_;
    std::shared_ptr<AudioCommandQueue> queue_;
    float levelDb_ = 0.0f;
    std::shared_ptr<HighPassFilter> filter_;
};

}  // namespace engine
