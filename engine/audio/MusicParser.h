#pragma once
#include <string>
#include <string_view>

#include "engine/audio/MusicScore.h"
#include "engine/audio/SynthError.h"

namespace engine {

// Reads the `.mml` music format: directives (tempo, meter, swing, loop,
// level, seed, instrument, kit, define, channel) and channel lines
// `name: notes...`. Checks that every channel lasts equally long. The format
// is described in assets/README.md.
class MusicParser {
public:
    static bool parse(std::string_view text, const std::string& file, MusicScore& out, SynthError& error);
};

}  // namespace engine
