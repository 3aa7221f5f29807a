// The desktop (and phone) side of Platform.h.
#ifndef __EMSCRIPTEN__
#include <algorithm>
#include <string>
#include <thread>

#if !defined(_WIN32)
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif
#if defined(__linux__)
#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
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

void runSoon(void (*fn)()) { fn(); }

void yieldToGameThread() {
#if defined(__linux__)
    // Linux (and Android) nice values are per thread: this one only.
    (void)::setpriority(PRIO_PROCESS, static_cast<id_t>(::syscall(SYS_gettid)), 19);
#endif
}

#if !defined(_WIN32)
namespace {
int& lockFd() {
    static int fd = -1;
    return fd;
}
}  // namespace

bool lockDataFolder(const std::string& folder, std::string* holder) {
    unlockDataFolder();
    const std::string path = folder + "/mirelight.lock";
    // Opening an existing lock file changes nothing in it.
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return true;  // a folder we cannot write to: the stores will say so
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        char buf[32] = {};
        ssize_t n = ::pread(fd, buf, sizeof buf - 1, 0);
        std::string pid = n > 0 ? std::string(buf, static_cast<size_t>(n)) : "";
        while (!pid.empty() && (pid.back() == '\n' || pid.back() == ' ')) pid.pop_back();
        if (holder)
            *holder = pid.empty() ? "another copy of the game" : "another copy of the game (process " + pid + ")";
        ::close(fd);
        return false;
    }
    // Who holds it, for the message the next copy gives.
    const std::string pid = std::to_string(::getpid()) + "\n";
    if (::ftruncate(fd, 0) == 0) (void)::pwrite(fd, pid.data(), pid.size(), 0);
    lockFd() = fd;
    return true;
}

void unlockDataFolder() {
    if (lockFd() < 0) return;
    ::close(lockFd());  // closing the file frees its lock
    lockFd() = -1;
}
#else
bool lockDataFolder(const std::string&, std::string*) { return true; }
void unlockDataFolder() {}
#endif

bool canQuit() { return true; }

}  // namespace engine::platform
#endif
