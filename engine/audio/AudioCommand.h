#pragma once
#include <cstdint>
#include <memory>

namespace engine {

class AudioClip;
class HighPassFilter;

// One change posted by the game thread for the audio thread to apply at the
// start of its next block. Plain data plus the shared pointers that keep a
// clip or filter alive while the audio thread uses it.
struct AudioCommand {
    enum class Type : std::uint8_t {
        None,
        Play,               // voice `target`: clip, value = volume, loop, group, bypass, filter, serial
        Stop,               // voice `target`
        SetVolume,          // voice `target`: value
        SetLoop,            // voice `target`: loop
        SetOutput,          // voice `target`: group
        SetBypass,          // voice `target`: bypass
        SetSourceFilter,    // voice `target`: filter (may be empty)
        Release,            // voice `target` is no longer used
        SetGroupGain,       // group `target`: value = linear gain
        SetGroupFilter,     // group `target`: filter (may be empty)
        SetListenerFilter,  // filter for every source that does not bypass listener effects
    };

    Type type = Type::None;
    int target = -1;
    int group = 0;
    float value = 0.0f;
    bool loop = false;
    bool bypass = false;
    std::uint32_t serial = 0;
    std::shared_ptr<const AudioClip> clip;
    std::shared_ptr<HighPassFilter> filter;
};

}  // namespace engine
