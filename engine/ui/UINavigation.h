#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class UISelectable;

// Where an arrow key moves the selection: to the usable, navigable
// selectable whose centre lies most nearly ahead and closest, seen from the
// middle of the current one's edge on that side. Each candidate in the
// half-plane ahead scores (distance along the direction) / (distance
// squared); the best score wins, so a near neighbour a little off the line
// beats a far one straight ahead.
class UINavigation {
public:
    // dir: x right, y up (one of the four arrows). Null when nothing lies that way.
    static UISelectable* find(const UISelectable& from, Vec2 dir, const std::vector<UISelectable*>& candidates);
};

}  // namespace engine
