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
    static void reset();
};

}  // namespace engine
