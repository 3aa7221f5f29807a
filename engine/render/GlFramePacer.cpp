/*
 * Loads driver functions by name, chooses one way of pacing from what it finds, and applies that
 * way after each present. open() makes the choice from the version and renderer strings,
 * framePresented() carries it out, and reset() drops the fence still held. A null function pointer
 * means that way is not available, so each call is guarded by a test of the pointer or of a flag
 * derived from it.
 */
#include "engine/render/GlFramePacer.h"

#include <SDL.h>

#include <cstdio>
#include <cstring>

namespace engine {
namespace {
constexpr unsigned kGlVersion = 0x1F02, kGlRenderer = 0x1F01;
constexpr unsigned kSyncGpuCommandsComplete = 0x9117, kSyncFlushCommandsBit = 0x1;
constexpr unsigned long long kWaitNs = 1000000000ull;  // a lost fence never hangs the game

// Fences came with OpenGL 3.2 and OpenGL ES 3.0 (or GL_ARB_sync).
bool hasFences(const char* version) {
    if (!version) return false;
    int major = 0, minor = 0;
    const char* es = std::strstr(version, "OpenGL ES ");
    if (es) {
        // "OpenGL ES " is ten characters long, so es + 10 starts at the number: "OpenGL ES 3.2"
        // gives major 3. One number read is enough, since the minor plays no part here.
        if (std::sscanf(es + 10, "%d.%d", &major, &minor) < 1) return false;
        return major >= 3;
    }
    if (std::sscanf(version, "%d.%d", &major, &minor) < 2) return false;
    return major > 3 || (major == 3 && minor >= 2) || SDL_GL_ExtensionSupported("GL_ARB_sync");
}

bool isSoftware(const char* renderer) {
    if (!renderer) return false;
    for (const char* name : {"llvmpipe", "softpipe", "SwiftShader", "Software"})
        if (std::strstr(renderer, name)) return true;
    return false;
}
}  // namespace

void GlFramePacer::open(const std::string& driver) {
    // Must come before the overwrite below, which would lose both the old fence and the function
    // that deletes it.
    reset();
    *this = GlFramePacer{};
    if (driver.rfind("opengl", 0) != 0) return;
    flush_ = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFlush"));
    finish_ = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
    auto getString = reinterpret_cast<const unsigned char* (*)(unsigned)>(SDL_GL_GetProcAddress("glGetString"));
    const char* version = getString ? reinterpret_cast<const char*>(getString(kGlVersion)) : nullptr;
    const char* renderer = getString ? reinterpret_cast<const char*>(getString(kGlRenderer)) : nullptr;
    if (hasFences(version)) {
        fenceSync_ = reinterpret_cast<decltype(fenceSync_)>(SDL_GL_GetProcAddress("glFenceSync"));
        clientWaitSync_ = reinterpret_cast<decltype(clientWaitSync_)>(SDL_GL_GetProcAddress("glClientWaitSync"));
        deleteSync_ = reinterpret_cast<decltype(deleteSync_)>(SDL_GL_GetProcAddress("glDeleteSync"));
        // All three or none: fenceSync_ alone then tells the other methods whether fences are in
        // use.
        if (!fenceSync_ || !clientWaitSync_ || !deleteSync_) fenceSync_ = nullptr;
    }
    finishEachFrame_ = !fenceSync_ && finish_ && isSoftware(renderer);
}

void GlFramePacer::framePresented() {
    if (fenceSync_) {
        Sync now = fenceSync_(kSyncGpuCommandsComplete, 0);
        // The flush bit submits this frame as well, so nothing is left queued.
        if (previous_) {
            // The result is not looked at: after a timeout of one second the old fence is deleted
            // all the same and the game goes on.
            clientWaitSync_(previous_, kSyncFlushCommandsBit, kWaitNs);
            deleteSync_(previous_);
        }
        previous_ = now;
        if (flush_) flush_();
        return;
    }
    if (finishEachFrame_) finish_();
    else if (flush_) flush_();
}

void GlFramePacer::reset() {
    if (previous_ && deleteSync_) deleteSync_(previous_);
    previous_ = nullptr;
}

const char* GlFramePacer::mode() const {
    if (fenceSync_) return "fence";
    if (finishEachFrame_) return "finish";
    return flush_ ? "flush" : "none";
}

}  // namespace engine
