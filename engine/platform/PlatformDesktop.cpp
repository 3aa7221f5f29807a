// The desktop (and phone) side of Platform.h.
#ifndef __EMSCRIPTEN__
#include <algorithm>
#include <thread>

#ifdef __linux__
#include <sched.h>
#endif

#include "engine/platform/Platform.h"
#include "engine/platform/SdlBackend.h"

namespace engine::platform {

std::unique_ptr<Backend> makeWindowBackend() { return std::make_unique<SdlBackend>(); }

void runMainLoop(std::function<bool()> frame, std::function<void()> finish) {
    while (frame()) {}
    finish();
}

std::string defaultDataFolder() { return {}; }

int workerThreads() {
#ifdef __linux__
    // hardware_concurrency() counts every processor of the machine, also
    // those the process may not use.
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof(set), &set) == 0) return std::max(1, CPU_COUNT(&set));
#endif
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

bool hasThreads() { return true; }

void yieldToOtherThreads() {
#ifdef __linux__
    // Idle class: runs only when nothing else wants the processor, and is
    // preempted as soon as something does.
    sched_param none{};
    (void)sched_setscheduler(0, SCHED_IDLE, &none);
#endif
}

}  // namespace engine::platform
#endif
