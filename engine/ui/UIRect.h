#pragma once
#include "engine/core/Math.h"

namespace engine {

// A rectangle in a UI element's own space: y grows upward, min is the
// bottom-left corner. (Screen rectangles are RectF, y down.)
struct UIRect {
    Vec2 min{}, max{};

    static UIRect fromSize(Vec2 min, Vec2 size) { return {min, min + size}; }
    float width() const { return max.x - min.x; }
    float height() const { return max.y - min.y; }
    Vec2 size() const { return max - min; }
    Vec2 center() const { return (min + max) * 0.5f; }
    // Edges included on the low side only, so two touching rects never both hold a point.
    bool contains(Vec2 p) const { return p.x >= min.x && p.y >= min.y && p.x < max.x && p.y < max.y; }
    // The point at normalized (0..1) coordinates inside the rectangle.
    Vec2 at(Vec2 n) const { return {min.x + (max.x - min.x) * n.x, min.y + (max.y - min.y) * n.y}; }
    bool operator==(const UIRect&) const = default;
};

}  // namespace engine
