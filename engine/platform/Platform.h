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

// How many threads a start-up job may use: one where the platform has none.
int workerThreads();

// Whether the program may end itself. A browser page cannot close itself:
// there the game offers no way out but the page's own.
bool canQuit();

}  // namespace platform
}  // namespace engine
