// What the browser page asks the game (web/lifecycle.js).
#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include "Core/GameSettings.h"
#include "Flow/BackGesture.h"

// The back gesture: 1 the options window opened, 2 the run cannot pause now,
// 0 the page should ask before it lets the player leave.
extern "C" EMSCRIPTEN_KEEPALIVE int mirelight_back() {
    return static_cast<int>(Quillbrook::Mirelight::BackGesture::Handle());
}

// The language the page's own texts follow: 0 Japanese, 1 English.
extern "C" EMSCRIPTEN_KEEPALIVE int mirelight_language() { return Quillbrook::Mirelight::GameSettings::laungage; }
#endif
