// The desktop (and phone) side of Platform.h.
#ifndef __EMSCRIPTEN__
#include <algorithm>
#include <thread>

#include "engine/platform/Platform.h"
#include "engine/platform/SdlBackend.h"

namespace engine::platform {

std::unique_ptr<Backend> makeWindowBackend() { return std::make_unique<SdlBackend>(); }

void runMainLoop(std::function<bool()> frame, std::function<void()> finish) {
    while (frame()) {}
    finish();
}

std::string defaultDataFolder() { return {}; }

int workerThreads() { return static_cast<int>(std::max(1u, std::thread::hardware_concurrency())); }

bool canQuit() { return true; }

}  // namespace engine::platform
#endif
