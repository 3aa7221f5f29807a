#pragma once

union SDL_Event;

namespace engine {

class SdlWindow;

// Translates SDL's keyboard, mouse, touch and game-controller events into the
// engine's input devices. Game controllers are opened as they are plugged in.
class SdlInput {
public:
    void init();
    void shutdown();
    // True when the event was an input event.
    bool handle(const SDL_Event& e, const SdlWindow& window);
};

}  // namespace engine
