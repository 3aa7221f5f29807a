#include "engine/platform/SdlWindow.h"

#include <SDL.h>

#include "engine/core/Application.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {
// The window's size in pixels for the game, and how many of them make a
// point (a CSS pixel in a browser), so the UI is sized for the screen's
// real size, not its pixel count.
void publishSize(SDL_Window* window, Vec2i pixels) {
    Application::setScreenSize(pixels);
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    if (w > 0 && pixels.x > 0) Canvas::setPixelDensity(static_cast<float>(pixels.x) / static_cast<float>(w));
}
}  // namespace

bool SdlWindow::open(Vec2i size, bool hidden, std::string* error) {
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (hidden) flags |= SDL_WINDOW_HIDDEN;
    window_ = SDL_CreateWindow("Mirelight", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
    if (!window_) {
        if (error) *error = std::string("cannot open a window: ") + SDL_GetError();
        return false;
    }
#ifndef __EMSCRIPTEN__
    // In a browser the page sizes the canvas; a minimum would only make the
    // game's idea of its size differ from the canvas's.
    SDL_SetWindowMinimumSize(window_, 320, 180);
#endif
    publishSize(window_, this->size());
    return true;
}

void SdlWindow::close() {
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
}

Vec2i SdlWindow::size() const {
    if (!window_) return {};
    int w = 0, h = 0;
    // Drawable pixels, so high-DPI screens get their full resolution.
    SDL_GetWindowSizeInPixels(window_, &w, &h);
    return {w, h};
}

bool SdlWindow::isFullscreen() const {
    return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}

void SdlWindow::setFullscreen(bool on) {
    if (!window_ || on == isFullscreen()) return;
    SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    publishSize(window_, size());
}

bool SdlWindow::handle(const SDL_Event& e) {
    if (e.type != SDL_WINDOWEVENT) return false;
    switch (e.window.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESIZED: publishSize(window_, size()); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: Application::setFocused(true); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: Application::setFocused(false); break;
    default: break;
    }
    return true;
}

}  // namespace engine
