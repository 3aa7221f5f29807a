/*
 * Runs the engine at a fixed frame time, starting SDL video only when a window is wanted;
 * videoStarted_ tells pollEvents and shutdown whether there is anything to poll or quit.
 */
#include "engine/platform/HeadlessBackend.h"

#include <SDL.h>

#include "engine/platform/SanitizerSupport.h"

#include <cstdlib>

#include "engine/core/Application.h"
#include "engine/core/Time.h"

namespace engine {

bool HeadlessBackend::init(const LaunchOptions& options, std::string* error) {
    size_ = options.window;
    Application::setScreenSize(size_);
    Application::setHeadless(true);
    // From here on SDL is untouched, and windowSize falls back to size_.
    if (!wantWindow_) return true;
    // No display here: draw into SDL's offscreen driver unless told otherwise.
    SDL_setenv("SDL_VIDEODRIVER", "offscreen", 0);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        if (error) *error = std::string("SDL video could not start: ") + SDL_GetError();
        return false;
    }
    keepGraphicsDriversLoaded();
    // Set before the window opens, so that shutdown still quits the subsystem if opening fails.
    videoStarted_ = true;
    return window_.open(size_, true, error);
}

void HeadlessBackend::shutdown() {
    window_.close();
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // Cleared so that a second shutdown does not quit video twice.
    videoStarted_ = false;
}

void HeadlessBackend::pollEvents() {
    if (!videoStarted_) return;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) Application::quit();
    }
}

double HeadlessBackend::frameSeconds() { return 1.0 / Time::effectiveFrameRate(); }

}  // namespace engine
