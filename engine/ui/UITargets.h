#pragma once
#include <nlohmann/json.hpp>

namespace engine {

// What a finger can press right now: every object on the canvases that has
// an enabled raycast-target graphic and an enabled behaviour of its own, with
// its screen rectangle (window pixels, origin top left) and whether a press
// at its centre reaches it (nothing drawn over it catches the press first).
// For tests that tap the screen the way a player does.
class UITargets {
public:
    // [{"name", "rect": [x, y, w, h], "reachable"}, ...] in draw order.
    static nlohmann::json describe();
};

}  // namespace engine
