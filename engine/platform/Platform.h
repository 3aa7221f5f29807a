#pragma once
#include <functional>
#include <memory>
#include <string>

namespace engine {

class Backend;

// What differs between the desktop build and the browser build, behind one
// set of calls: the rest of the engine never asks which one it runs in.
namespace platform {

// The backend of a run with a window.
std::unique_ptr<Backend> makeWindowBackend();

// Calls `frame` once per frame until it returns false, then `finish` once.
// The desktop loops right here and returns after `finish`. A browser page
// may not block: frames run from the page's animation frames (paced to the
// target frame rate, none while the page is hidden) and this never returns.
void runMainLoop(std::function<bool()> frame, std::function<void()> finish);

// The data folder to use when neither --data-dir nor MIRELIGHT_DATA_DIR name
// one; empty means the system's per-user folder.
std::string defaultDataFolder();

// How many threads a start-up job may use: the processors this process may
// run on (its affinity, which taskset or a phone's scheduler may narrow, not
// every processor of the machine); one where the platform has no threads.
int workerThreads();

// One copy of the game per data folder: takes the folder's lock for this
// process, or gives false with who holds it (another copy that still runs;
// the system frees the lock of a copy that died). Releasing it is safe when
// none is held. The browser keeps one tab per site itself (web/lifecycle.js).
bool lockDataFolder(const std::string& folder, std::string* holder);
void unlockDataFolder();

// Runs fn soon, outside the current frame (the browser: once the page's
// frame is done, from its event loop). Where there is no such loop, at once.
void runSoon(void (*fn)());

// Lets the calling thread give way to the game thread when both want the
// same core, while it still gets its share on a busy machine (the save
// writer: its work is never urgent within a frame, but must not wait long).
void yieldToGameThread();

// Whether the program may end itself. A browser page cannot close itself:
// there the game offers no way out but the page's own.
bool canQuit();

// Whether work can run on a thread beside the game's (not in the browser build).
bool hasThreads();

// For a background thread that shares the game's processor: from now on any
// other runnable thread goes first, and the game's frame takes the processor
// back the moment it wants it. Nothing happens where the platform cannot.
void yieldToOtherThreads();

}  // namespace platform
}  // namespace engine
