#pragma once
#include "engine/core/Math.h"

namespace engine {

class UIGraphic;

// Finds what the pointer is on: the top-most graphic that is a raycast
// target and holds the window point, over every canvas (the canvas drawn
// last first; inside a canvas, what is drawn last). Inactive objects,
// disabled graphics and children outside a mask are passed over.
class UIRaycaster {
public:
    static UIGraphic* raycast(Vec2 screenPoint);
};

}  // namespace engine
