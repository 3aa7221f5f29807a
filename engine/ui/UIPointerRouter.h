#pragma once
#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Events.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine {

class UIDragHandler;

// Turns the pointers (the mouse, each touch) into UI pointer events. For each
// pointer, every frame:
//  1. enter / exit: the object under it and every ancestor form its hover
//     chain; objects that left the chain (the pointer moved away, or they
//     were switched off) get exit, then objects that joined get enter, each
//     child before its parent; every enabled behaviour on the object hears it;
//  2. down, when pressed: to the nearest object at or above the one hit that
//     has an active, enabled behaviour (so a label or an icon passes the
//     press to its button); every such behaviour on that object hears it;
//  3. drag: the nearest drag handler at or above the object hit takes the
//     pointer once it moves (a few pixels for a scroll list, any move for a
//     slider); if that is not the pressed object, the press is let go (up,
//     and no click);
//  4. up on release, to the pressed object, then click if the release is on
//     that same object (found the same way); a touch then leaves (exit).
// A pressed object switched off before the release gets up and no click.
class UIPointerRouter {
public:
    static constexpr int kMouse = -1;

    // One pointer's input this frame.
    struct Sample {
        int id = kMouse;
        Vec2 position{};
        bool pressed = false;   // went down this frame
        bool held = false;      // is down now
        bool released = false;  // went up this frame
        bool leaves = false;    // a touch that ends: it stops hovering after the release
    };

    // Reads the devices (mouse once it has been used, every touch) and routes them.
    void update();
    void process(const Sample& s);
    // Routes the mouse wheel to the nearest drag handler under the mouse that takes it.
    void scroll(float notches);
    // Ends pointers that were not seen this frame (a touch lost without an end).
    void dropMissing(const std::vector<int>& seen);
    void reset();

    bool isOverUI(int id) const;
    bool isCaptured(int id) const;
    bool anyCaptured() const;
    SceneObject* hovered(int id) const;
    SceneObject* pressed(int id) const;

private:
    struct Pointer {
        int id = kMouse;
        Vec2 position{}, pressPosition{}, lastDrag{};
        std::vector<Ref<SceneObject>> hover;  // the hit first, then its ancestors
        bool overUI = false;
        bool down = false;      // a press is in progress
        bool captured = false;  // ... and it began on the UI
        bool clickable = false;
        bool dragging = false;
        Ref<SceneObject> target;   // got down
        Ref<Component> dragOwner;  // the drag handler's component
        UIDragHandler* drag = nullptr;
    };
    void updateHover(Pointer& p, SceneObject* hit, PointerEvent& e);
    void press(Pointer& p, SceneObject* hit, PointerEvent& e);
    void follow(Pointer& p, PointerEvent& e);
    void release(Pointer& p, SceneObject* hit, PointerEvent& e);
    UIDragHandler* dragHandler(Pointer& p) const;

    std::map<int, Pointer> pointers_;
    bool mouseUsed_ = false;
    Vec2 lastMouse_{};
};

}  // namespace engine
