#pragma once
#include "engine/core/Math.h"

namespace engine {

// One camera's projection for one frame: world units to screen pixels
// (top-left origin, y down), orthographic, no rotation.
struct CameraView {
    Vec2 center;              // world point at the middle of the screen
    float pixelsPerUnit = 1;  // screen pixels per world unit
    Vec2 screen;              // screen size in pixels

    Vec2 toScreen(Vec2 world) const {
        return {(world.x - center.x) * pixelsPerUnit + screen.x * 0.5f,
                screen.y * 0.5f - (world.y - center.y) * pixelsPerUnit};
    }
    Vec2 toWorld(Vec2 s) const {
        return {(s.x - screen.x * 0.5f) / pixelsPerUnit + center.x, (screen.y * 0.5f - s.y) / pixelsPerUnit + center.y};
    }
    // True when a screen-space box overlaps the screen.
    bool overlaps(float minX, float minY, float maxX, float maxY) const {
        return maxX >= 0 && maxY >= 0 && minX <= screen.x && minY <= screen.y;
    }
};

}  // namespace engine
