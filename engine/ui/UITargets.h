#pragma once
#include <nlohmann/json.hpp>

namespace engine {

// What a finger can press right now: every object on the canvases that has
// an enabled raycast-target graphic and an enabled behaviour of its own, with
// the screen rectangle its hit area covers (window pixels, origin top left)
// and whether a press at its centre reaches it (nothing drawn over it
// catches the press first). And what a player reads: every text drawn now.
// For tests that tap the screen and read it the way a player does.
class UITargets {
public:
    // [{"name", "rect": [x, y, w, h], "visibleRect", "visible", "reachable"},
    // ...] in draw order; visibleRect is the part inside every mask above it,
    // visible whether some of that lies on the window (a row scrolled out of
    // its list does not show, and is not reachable).
    static nlohmann::json describe();
    // [{"name", "text", "rect", "visibleRect", "fontPx", "fits", "visible"},
    // ...] in draw order: every active text with something to show; fontPx
    // is the size drawn in window pixels, fits whether it fits its box at
    // that size, visible whether any of it shows (as for the targets).
    static nlohmann::json texts();
};

}  // namespace engine
