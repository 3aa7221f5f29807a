#pragma once
#include <string>

#include "engine/core/LaunchOptions.h"
#include "engine/core/Math.h"

struct SDL_Window;

namespace engine {

// Where frames come from: the OS (window, events, real clock) or a headless
// run (no display needed, a fixed frame time).
class Backend {
public:
    virtual ~Backend() = default;
    virtual bool init(const LaunchOptions& options, std::string* error) = 0;
    virtual void shutdown() = 0;
    // Turns platform events into this frame's input and application events.
    virtual void pollEvents() = 0;
    // Real seconds of the frame that starts now.
    virtual double frameSeconds() = 0;
    // Waits out the rest of the frame for the target rate (never busy-waits).
    virtual void limitFrame(int targetFps) = 0;
    // The next frame counts as an ordinary one: time spent paused (a hidden
    // page) is not handed to the game as one long frame.
    virtual void restartClock() {}
    virtual Vec2i windowSize() const = 0;
    // Null when there is no window (a headless run that draws nothing).
    virtual SDL_Window* window() const = 0;
    virtual bool isHeadless() const = 0;
};

}  // namespace engine
