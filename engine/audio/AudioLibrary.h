#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SynthError.h"

namespace engine {

// Every clip of the game, synthesised from the text sources at start-up:
// `<root>/audio/sfx/NAME.sfx` (effects) and `<root>/audio/music/NAME.mml`
// (music). A clip's name is its file name without the extension. Files are
// rendered in parallel; the result does not depend on the thread count.
class AudioLibrary {
public:
    // The source tree's assets folder (MIRELIGHT_SOURCE_DIR/assets).
    static std::string defaultRoot();

    // Loads everything; a bad source is logged as "file:line: message" and
    // left out, the rest still load. False when any source failed or the
    // folders are missing. `threads` 0 = one per core (one where
    // the platform has no threads).
    bool load(const std::string& root = defaultRoot(), int sampleRate = 48000, int threads = 0);

    // Null (and an error line) when there is no such clip.
    std::shared_ptr<const AudioClip> find(std::string_view name) const;
    bool contains(std::string_view name) const;

    std::vector<std::string> effectNames() const { return effects_; }
    std::vector<std::string> musicNames() const { return music_; }
    const std::vector<SynthError>& errors() const { return errors_; }
    // Wall time of the last load(), synthesis included.
    double loadSeconds() const { return loadSeconds_; }

    // One source, by its text. `music` picks the format.
    static std::shared_ptr<const AudioClip> synthesize(std::string_view text, const std::string& file,
                                                       const std::string& name, bool music, int sampleRate,
                                                       SynthError& error);

private:
    std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips_;
    std::vector<std::string> effects_, music_;
    std::vector<SynthError> errors_;
    double loadSeconds_ = 0.0;
};

}  // namespace engine
