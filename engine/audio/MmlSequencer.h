#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/MusicScore.h"

namespace engine {

// Turns one channel's note text (our MML dialect, see assets/README.md) into
// timed notes: notes and rests with lengths, octave / length / velocity /
// gate / transpose commands, ties, bar-line checks, `[ ... ]n` repeats,
// `$name` patterns and `@name` instrument changes.
class MmlSequencer {
public:
    struct Chunk {
        std::string text;
        int line = 0;
    };
    struct Context {
        const std::map<std::string, Chunk>* patterns = nullptr;
        const std::vector<MusicScore::Instrument>* instruments = nullptr;
        // Drum channels map letters to instruments; null for melodic channels.
        const std::map<char, int>* kit = nullptr;
        int instrument = 0;
        std::int64_t ticksPerBar = 4 * MusicScore::ticksPerQuarter;
    };
    struct Failure {
        int line = 0;
        std::string message;
    };

    // Fills `channel.notes` and `channel.length`; false with `failure` set.
    static bool run(const std::vector<Chunk>& chunks, const Context& context, MusicScore::Channel& channel,
                    Failure& failure);

    // Letters a drum kit may not use, because they are commands.
    static bool isCommandLetter(char c);
};

}  // namespace engine
