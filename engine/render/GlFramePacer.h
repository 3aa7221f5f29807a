#pragma once
#include <string>

namespace engine {

// Keeps a GL driver at most one frame behind the game. A swap that reaches
// no screen (the offscreen driver's pbuffer, a software rasteriser, a
// desktop without a GPU driver) paces nothing: the driver queues frame upon
// frame until one of them blocks for most of a second. After each present a
// fence marks the frame; the next present waits for the one before it, so
// the game prepares a frame while the driver draws the last one and never
// stands behind a queue. On a real screen the fence has long passed by
// then and the wait costs nothing. Without fences (an OpenGL ES 2 context)
// a software rasteriser finishes each frame instead.
//
// Uses the GL context current on the calling thread (the SDL renderer's).
class GlFramePacer {
public:
    ~GlFramePacer() { reset(); }
    // After the renderer opened. `driver` is SDL's name; GL drivers only.
    void open(const std::string& driver);
    // After present: submits the frame and waits for the one before it.
    void framePresented();
    // Before the context goes away.
    void reset();
    // "fence", "finish" or "flush" (tests, reports).
    const char* mode() const;

private:
    using Sync = struct __GLsync*;
    void (*flush_)() = nullptr;
    void (*finish_)() = nullptr;
    Sync (*fenceSync_)(unsigned condition, unsigned flags) = nullptr;
    unsigned (*clientWaitSync_)(Sync sync, unsigned flags, unsigned long long timeout) = nullptr;
    void (*deleteSync_)(Sync sync) = nullptr;
    bool finishEachFrame_ = false;
    Sync previous_ = nullptr;
};

}  // namespace engine
