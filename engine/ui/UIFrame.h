#pragma once
#include "engine/render/Rect.h"
#include "engine/ui/Affine2.h"
#include "engine/ui/UIRect.h"

namespace engine {

// Where one UI element sits this moment: its rectangle in its own space
// (origin at its pivot, UI units, y up) and the map from that space to
// window pixels (origin top-left, y down).
struct UIFrame {
    Affine2 toScreen;
    UIRect rect;

    Vec2 screenPoint(Vec2 local) const { return toScreen.apply(local); }
    // Corners on screen: top-left, top-right, bottom-right, bottom-left of the rectangle.
    void screenCorners(Vec2 out[4]) const {
        out[0] = toScreen.apply({rect.min.x, rect.max.y});
        out[1] = toScreen.apply({rect.max.x, rect.max.y});
        out[2] = toScreen.apply({rect.max.x, rect.min.y});
        out[3] = toScreen.apply({rect.min.x, rect.min.y});
    }
    // The smallest screen rectangle holding the element (turned or not).
    RectF screenBounds() const {
        Vec2 c[4];
        screenCorners(c);
        float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
        for (int i = 1; i < 4; ++i) {
            x0 = std::min(x0, c[i].x), x1 = std::max(x1, c[i].x);
            y0 = std::min(y0, c[i].y), y1 = std::max(y1, c[i].y);
        }
        return {x0, y0, x1 - x0, y1 - y0};
    }
    // Whether a screen point falls inside the rectangle (exact for turned elements;
    // never for an element squashed to nothing by a scale of 0).
    bool containsScreenPoint(Vec2 p) const {
        if (!toScreen.invertible()) return false;
        return rect.contains(toScreen.inverse().apply(p));
    }
};

}  // namespace engine
