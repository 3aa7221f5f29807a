#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct MemoryFigures {
    uint64_t allocated = 0;     // bytes in use by the program's heap
    uint64_t reserved = 0;      // bytes the heap holds from the system
    uint64_t reservedFree = 0;  // reserved but not in use
    uint64_t resident = 0;      // bytes of the process in memory (0 where unknown)
};

// Process-wide services: quitting, links, memory, screen, focus.
class Application {
public:
    static void quit();
    static bool quitRequested();
    // Opens an http or https link in the system browser. Anything else (other
    // schemes, control characters, empty) is refused with an error line.
    static bool openURL(const std::string& url);
    static const std::vector<std::string>& openedLinks();  // what was opened (tests)
    static MemoryFigures memory();
    static Vec2i screenSize();
    // The window has the keyboard and the app is in the foreground.
    static bool isFocused();
    static bool isInBackground();
    static bool isHeadless();

    // Full screen, where the platform can switch it (a desktop window; a
    // browser page, which may refuse or answer a moment later).
    static bool canSetFullscreen();
    static bool isFullscreen();
    static void setFullscreen(bool on);
    // Keeps the screen from dimming and locking while it is on (a run is
    // being played); the platform is told only when it changes.
    static void setKeepScreenOn(bool on);
    static bool keepScreenOn();

    // Told whenever isFocused() changes (focus lost or gained, the app sent to
    // the background or brought back).
    using FocusListener = std::function<void(bool focused)>;
    static int addFocusListener(FocusListener l);
    static void removeFocusListener(int id);

    // Platform side.
    static void setScreenSize(Vec2i size);
    static void setFocused(bool focused);
    static void setInBackground(bool background);
    static void setHeadless(bool headless);
    static void setUrlOpener(std::function<bool(const std::string&)> opener);
    // The backend's switch of full screen (empty: none) and its way of
    // keeping the screen awake; both outlive reset(), like the link opener.
    struct FullscreenControl {
        std::function<bool()> active;
        std::function<void(bool)> set;
    };
    static void setFullscreenControl(FullscreenControl control);
    static void setKeepScreenOnHandler(std::function<void(bool)> handler);
    static void reset();
};

}  // namespace engine
