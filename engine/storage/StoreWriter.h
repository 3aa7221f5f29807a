#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

// Writes the player's files away from the game thread, one after another in
// the order they were asked for. A write and its flush to the disk can take
// milliseconds (tens under load); the frame never waits for them.
//
// Every write is a whole file (JsonFile::writeFile): a write of a file that is
// still waiting when a newer one of the same file comes is replaced by the
// newer, which holds everything the older did. Outcomes reach their callbacks
// and JsonFile's write listeners on the game thread, from pump(), which the
// engine calls once a frame. Readers wait for the writes of their file
// (waitFor), so a file opened again always holds the last write asked for.
//
// Where the platform has no threads (the browser) the queue is written once
// the frame is done, from the page's event loop; flush and waitFor write it
// at once (the page being left).
class StoreWriter {
public:
    // Builds the file's content; runs on the writing thread, so it must only
    // read what it holds itself (a copy, or data nobody changes).
    using Produce = std::function<nlohmann::json()>;
    // Hears whether the write reached the disk; on the game thread.
    using Done = std::function<void(bool ok)>;

    static void submit(const std::string& path, Produce produce, Done done = {});
    // Tells the outcomes of finished writes (game thread).
    static void pump();
    // Waits until every write asked for so far has finished, then pump().
    static void flush();
    // Waits until no write of path is waiting or running.
    static void waitFor(const std::string& path);

    // In the background (the default: a thread, or after the frame) or inline.
    static void setBackground(bool on);
    static bool background();

    struct Figures {
        uint64_t submitted = 0;   // writes asked for
        uint64_t written = 0;     // files written and flushed
        uint64_t failed = 0;      // writes that failed
        uint64_t superseded = 0;  // replaced by a newer write of the same file before they started
    };
    static Figures figures();
};

}  // namespace engine
