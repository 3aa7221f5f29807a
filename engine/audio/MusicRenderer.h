#pragma once
#include <cstddef>
#include <functional>
#include <vector>

#include "engine/audio/MusicScore.h"

namespace engine {

// Renders a score to mono samples. Notes ring out past their end (release,
// echo). The clip holds the piece and then the beginning of the loop once
// more, as long as sounds ring on; its loop start lies as far into the loop,
// so the jump back joins two stretches of the same music: no gap, no click.
class MusicRenderer {
public:
    struct Result {
        std::vector<float> samples;
        std::size_t loopStartFrame = 0;  // the loop is [loopStartFrame, samples.size())
    };
    // `pause`, when given, is called every few thousand samples of work
    // (a background thread that shares the game's processor hands it back
    // there); it changes nothing in the samples.
    using Pause = std::function<void()>;
    static Result render(const MusicScore& score, int sampleRate, const Pause& pause = {});

    // Seconds from the start for a tick position, swing included.
    static double secondsAt(const MusicScore& score, std::int64_t tick);
};

}  // namespace engine
