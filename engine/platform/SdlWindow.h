#pragma once
#include <string>

#include "engine/core/Math.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

// The game's window: resizable, high-DPI aware, full screen by F11 or Alt+Enter.
class SdlWindow {
public:
    bool open(Vec2i size, bool hidden, std::string* error);
    void close();
    SDL_Window* handle() const { return window_; }
    Vec2i size() const;
    bool isFullscreen() const;
    void setFullscreen(bool on);
    // Window events (resize, focus); true if the event was about this window.
    bool handle(const SDL_Event& e);

private:
    SDL_Window* window_ = nullptr;
};

}  // namespace engine
