#pragma once
#include "engine/core/Events.h"
#include "engine/core/Math.h"

namespace engine {

// Implemented by components that follow a dragging pointer (slider handles,
// scroll views) or take the mouse wheel. A drag goes to the nearest handler
// at or above the object pressed; once it begins, a press on another object
// (a button inside a scroll list) is let go without a click. The wheel goes
// to the nearest handler under the mouse that takes it.
class UIDragHandler {
public:
    virtual ~UIDragHandler() = default;
    // Whether the drag begins with the first movement (a slider handle)
    // rather than after the pointer has travelled a few pixels.
    virtual bool dragsAtOnce() const { return false; }
    virtual void onBeginDrag(PointerEvent&) {}
    // delta: window pixels since the last drag call.
    virtual void onDrag(PointerEvent&, Vec2 /*delta*/) {}
    virtual void onEndDrag(PointerEvent&) {}
    // notches: positive away from the user. True when taken.
    virtual bool onScroll(float /*notches*/) { return false; }
    // Whether it takes part right now (its component active and enabled).
    virtual bool acceptsPointer() const = 0;
};

}  // namespace engine
