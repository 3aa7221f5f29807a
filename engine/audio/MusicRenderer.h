#pragma once
#include <cstddef>
#include <vector>

#include "engine/audio/MusicScore.h"

namespace engine {

// Renders a score to mono samples. Notes ring out past their end (release,
// echo); whatever rings past the end of the piece is folded back onto the
// loop start, so the loop joins without a gap or a click.
class MusicRenderer {
public:
    struct Result {
        std::vector<float> samples;
        std::size_t loopStartFrame = 0;
    };
    static Result render(const MusicScore& score, int sampleRate);

    // Seconds from the start for a tick position, swing included.
    static double secondsAt(const MusicScore& score, std::int64_t tick);
};

}  // namespace engine
