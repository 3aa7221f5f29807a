#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/MixerGroup.h"

namespace engine {

class AudioCommandQueue;

// The tree of mixer groups. It starts with "Master" and its two children
// "Bgm" (music) and "Se" (sound effects). Each group's level is exposed as a
// float parameter under the group's own name, in decibels, so settings code
// can write `mixer.setFloat("Master", -5)`.
class AudioMixer {
public:
    static constexpr int maxGroups = 16;

    explicit AudioMixer(std::shared_ptr<AudioCommandQueue> queue);
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    // Exposed parameters. False (and an error line) for an unknown name.
    bool setFloat(std::string_view name, float db);
    bool getFloat(std::string_view name, float& db) const;

    MixerGroup* group(std::string_view name) const;
    MixerGroup& master() const { return *groups_.front(); }
    // A new group under `parent` (null = under Master). Null when the name is
    // taken or the mixer is full.
    MixerGroup* addGroup(const std::string& name, MixerGroup* parent = nullptr);
    const std::vector<std::unique_ptr<MixerGroup>>& groups() const { return groups_; }

    // Sends every group's state again (after an output opened).
    void resend() const;

private:
    std::shared_ptr<AudioCommandQueue> queue_;
    std::vector<std::unique_ptr<MixerGroup>> groups_;
};

}  // namespace engine
