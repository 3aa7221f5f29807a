#pragma once
#include <string>
#include <string_view>

#include "engine/audio/SoundEffect.h"
#include "engine/audio/SynthError.h"

namespace engine {

// Reads the `.sfx` text format: one `key value` per line, `#` comments.
// `layer` starts a new layer; layer keys before the first `layer` line open
// one implicitly. Keys and units are listed in assets/README.md.
class SoundEffectParser {
public:
    // False with `error` filled (file, line, message) on the first bad line.
    static bool parse(std::string_view text, const std::string& file, SoundEffect& out, SynthError& error);
};

}  // namespace engine
