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

// Whether work can run on a thread beside the game's (not in the browser build).
bool hasThreads();

// For a background thread that shares the game's processor: from now on any
// other runnable thread goes first, and the game's frame takes the processor
// back the moment it wants it. Nothing happens where the platform cannot.
void yieldToOtherThreads();

}  // namespace platform
}  // namespace engine
