/*
 * Keeps one process-wide state record behind a set of static calls: the platform side pushes in
 * screen size, focus and hooks, and the rest of the program reads them or asks for links, full
 * screen or a wakeful screen. Those requests go out through std::function hooks that may be empty,
 * so each checks its hook first. Whether the app is focused is derived from two flags, and the
 * setters of both go through tellFocus so that listeners hear only of changes in the combined
 * value.
 */
#include "engine/core/Application.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "engine/core/Log.h"
#include "engine/platform/Memory.h"

namespace engine {
namespace {
struct AppState {
    bool quit = false;
    bool focused = true;
    bool background = false;
    bool headless = false;
    Vec2i screen{1280, 720};
    std::vector<std::string> opened;
    std::function<bool(const std::string&)> opener;
    Application::FullscreenControl fullscreen;
    std::function<void(bool)> keepScreenOnHandler;
    bool keepScreenOn = false;
    std::map<int, Application::FocusListener> focusListeners;
    int nextId = 1;
};
AppState& app() {
    static AppState s;
    return s;
}
bool startsWithNoCase(const std::string& s, const std::string& prefix) {
    if (s.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}
}  // namespace

void Application::quit() { app().quit = true; }
bool Application::quitRequested() { return app().quit; }

bool Application::openURL(const std::string& url) {
    bool schemeOk = startsWithNoCase(url, "https://") || startsWithNoCase(url, "http://");
    bool clean = std::none_of(url.begin(), url.end(), [](char c) {
        auto u = static_cast<unsigned char>(c);
        return u < 0x20 || u == 0x7f || c == ' ';
    });
    size_t hostStart = url.find("//") + 2;
    if (!schemeOk || !clean || url.size() <= hostStart) {
        Log::error("Refused to open link (only http and https links are opened): " + url);
        return false;
    }
    // Recorded before the opener is tried, so the list also holds links that no browser took.
    app().opened.push_back(url);
    if (app().headless || !app().opener) {
        Log::info("Open link: " + url);
        return true;
    }
    if (app().opener(url)) return true;
    // No browser on this machine (or it refused): nothing else happens.
    Log::info("No browser could open the link: " + url);
    return false;
}

const std::vector<std::string>& Application::openedLinks() { return app().opened; }
MemoryFigures Application::memory() { return readMemoryFigures(); }
Vec2i Application::screenSize() { return app().screen; }
bool Application::isFocused() { return app().focused && !app().background; }
bool Application::isInBackground() { return app().background; }
bool Application::isHeadless() { return app().headless; }

int Application::addFocusListener(FocusListener l) {
    int id = app().nextId++;
    app().focusListeners[id] = std::move(l);
    return id;
}
void Application::removeFocusListener(int id) { app().focusListeners.erase(id); }

void Application::setScreenSize(Vec2i size) { app().screen = size; }
namespace {
// The caller passes isFocused() as it was before its change. Looping over a copy lets a listener
// add or remove listeners; one removed meanwhile is still called this time.
void tellFocus(bool before) {
    bool now = Application::isFocused();
    if (now == before) return;
    auto copy = app().focusListeners;
    for (auto& [id, fn] : copy) fn(now);
}
}  // namespace

// Losing the keyboard while in the background leaves isFocused() false before and after, so no
// listener is called.
void Application::setFocused(bool focused) {
    bool before = isFocused();
    app().focused = focused;
    tellFocus(before);
}
void Application::setInBackground(bool background) {
    bool before = isFocused();
    app().background = background;
    tellFocus(before);
}
void Application::setHeadless(bool headless) { app().headless = headless; }
void Application::setUrlOpener(std::function<bool(const std::string&)> opener) { app().opener = std::move(opener); }
void Application::setFullscreenControl(FullscreenControl control) { app().fullscreen = std::move(control); }
void Application::setKeepScreenOnHandler(std::function<void(bool)> handler) {
    app().keepScreenOnHandler = std::move(handler);
}

bool Application::canSetFullscreen() { return app().fullscreen.set && app().fullscreen.active; }
bool Application::isFullscreen() { return canSetFullscreen() && app().fullscreen.active(); }
void Application::setFullscreen(bool on) {
    if (canSetFullscreen() && on != isFullscreen()) app().fullscreen.set(on);
}

void Application::setKeepScreenOn(bool on) {
    if (on == app().keepScreenOn) return;
    app().keepScreenOn = on;
    if (app().keepScreenOnHandler) app().keepScreenOnHandler(on);
}
bool Application::keepScreenOn() { return app().keepScreenOn; }

void Application::reset() {
    AppState& a = app();
    auto opener = std::move(a.opener);
    auto fullscreen = std::move(a.fullscreen);
    auto awake = std::move(a.keepScreenOnHandler);
    const bool wasAwake = a.keepScreenOn;
    // Puts everything but the three saved hooks back to its default, including the quit request,
    // the opened links and the focus listeners. Listener ids start at 1 again, so ids from before
    // must not be used afterwards.
    a = AppState{};
    a.opener = std::move(opener);
    a.fullscreen = std::move(fullscreen);
    a.keepScreenOnHandler = std::move(awake);
    // A new start plays no run yet: the screen may sleep again.
    if (wasAwake && a.keepScreenOnHandler) a.keepScreenOnHandler(false);
}

}  // namespace engine
