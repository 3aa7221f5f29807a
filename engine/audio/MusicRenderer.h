#pragma once
#include <cstddef>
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
    static Result render(const MusicScore& score, int sampleRate);

    // Seconds from the start for a tick position, swing included.
    static double secondsAt(const MusicScore& score, std::int64_t tick);
};

}  // namespace engine
