#pragma once
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/MusicScore.h"
#include "engine/audio/SynthError.h"

namespace engine {

// Every clip of the game, synthesised from the text sources at start-up:
// `<root>/audio/sfx/NAME.sfx` (effects) and `<root>/audio/music/NAME.mml`
// (music). A clip's name is its file name without the extension. Files are
// rendered in parallel; the result does not depend on the thread count.
//
// Music can also be left to a background thread (musicLater): load() then
// reads and checks every score but returns at once with pending clips, which
// the thread fills one by one in the order asked for (renderFirst). Whoever
// needs a piece before it is done calls prepare(), which renders it on the
// spot or waits for the thread to finish it; nothing else changes.
class AudioLibrary {
public:
    AudioLibrary() = default;
    AudioLibrary(const AudioLibrary&) = delete;
    AudioLibrary& operator=(const AudioLibrary&) = delete;
    ~AudioLibrary();

    // The source tree's assets folder (MIRELIGHT_SOURCE_DIR/assets).
    static std::string defaultRoot();

    // Loads everything; a bad source is logged as "file:line: message" and
    // left out, the rest still load. False when any source failed or the
    // folders are missing. `threads` 0 = one per processor the process may use (one where the
    // platform has no threads; music left for later is then made when asked for).
    bool load(const std::string& root = defaultRoot(), int sampleRate = 48000, int threads = 0,
              bool musicLater = false);

    // The background makes these pieces first, in this order.
    void renderFirst(const std::vector<std::string>& names) const;
    // The clip's samples are there when this returns (at once for anything
    // but music still to be made).
    void prepare(const AudioClip& clip) const;
    // The clip is wanted soon: music still waiting for the background goes to
    // the head of its queue and is not waited for (a pending clip can be
    // played; it sounds once made), so no frame stalls on it. Without a
    // background it is made now, as prepare() does.
    void hurry(const AudioClip& clip) const;
    // Waits for all the background music.
    void waitForMusic() const;

    // Null (and an error line) when there is no such clip.
    std::shared_ptr<const AudioClip> find(std::string_view name) const;
    bool contains(std::string_view name) const;

    std::vector<std::string> effectNames() const { return effects_; }
    std::vector<std::string> musicNames() const { return music_; }
    const std::vector<SynthError>& errors() const { return errors_; }
    // Wall time of the last load(), synthesis included (the music left to
    // the background not).
    double loadSeconds() const { return loadSeconds_; }

    // One source, by its text. `music` picks the format.
    static std::shared_ptr<const AudioClip> synthesize(std::string_view text, const std::string& file,
                                                       const std::string& name, bool music, int sampleRate,
                                                       SynthError& error);

private:
    struct Piece {
        MusicScore score;
        std::shared_ptr<AudioClip> clip;
        int state = 0;  // 0 waiting, 1 being made, 2 done
    };
    void stopBackground();
    // Under lock_: takes the piece for the calling thread; false when another has it.
    bool claim(Piece& piece) const;
    // `yielding`: on a thread that shares the game's processor.
    void render(Piece& piece, bool yielding) const;
    void backgroundWork() const;

    std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips_;
    int sampleRate_ = 48000;
    mutable std::vector<Piece> pieces_;
    mutable std::vector<size_t> queue_;  // the background's order
    mutable std::mutex lock_;
    mutable std::condition_variable done_;
    std::thread background_;
    std::vector<std::string> effects_, music_;
    std::vector<SynthError> errors_;
    double loadSeconds_ = 0.0;
};

}  // namespace engine
