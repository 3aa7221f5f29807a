#pragma once
#include "engine/core/EngineSystem.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIPointerRouter.h"

namespace engine {

class SceneObject;
class UIButton;
class UIGraphic;
class UISelectable;

// The UI's input, once a frame before the behaviours' update:
//  1. list layouts are applied;
//  2. pointer events (UIPointerRouter), then the mouse wheel;
//  3. the arrow keys and the pad's D-pad move the selection to the nearest
//     selectable that way (a selected slider takes the arrows along its
//     track); nothing moves while nothing is selected;
//  4. a submit key (Return, keypad Enter, Space, Z, pad A) presses the
//     selection when it is usable; if it is not (or nothing is selected, or
//     it did not take the key), the submit target drawn on top (a button
//     marked setSubmitTarget, active and interactable) is clicked.
// Pointer presses never change the selection: clicking a button with the
// mouse leaves the keyboard's cursor, and the submit target, where they were.
// There is one selection at a time; it goes with its object.
class UIEventSystem : public EngineSystem {
public:
    static constexpr int kMousePointer = UIPointerRouter::kMouse;

    // The one event system, created and registered with the engine on first use.
    static UIEventSystem& instance();
    int order() const override { return 100; }
    void beforeUpdate() override;

    static UISelectable* selected();
    // Null clears the selection.
    static void setSelected(UISelectable* s);

    // Whether a pointer (the mouse, or a touch by id) is over a raycast target
    // as of this frame's UI pass. Game input that reads raw pointers (an
    // on-screen stick, tap-to-move) skips pointers that are over the UI ...
    static bool isPointerOverUI(int pointerId = kMousePointer);
    // ... and pointers whose press began on the UI, until they are released
    // (a drag that starts on a button and slides off stays the UI's).
    static bool isPointerCaptured(int pointerId = kMousePointer);
    static bool anyPointerCaptured();
    // What a pointer is on (the object hit) and what its press went to.
    static SceneObject* hoveredObject(int pointerId = kMousePointer);
    static SceneObject* pressedObject(int pointerId = kMousePointer);

    // The top-most raycast target under a window point.
    static UIGraphic* raycast(Vec2 screenPoint);
    // The button a submit key would press now when the selection does not.
    static UIButton* submitTarget();
    // Applies every list layout (also done before drawing).
    static void applyLayouts();

    // Parts of the frame's pass, for tests that feed input by hand.
    void routePointers();
    void navigate();
    void submit();
    // Forgets the pointers and the selection.
    void reset();

private:
    UIEventSystem() = default;
    UIPointerRouter router_;
    Ref<UISelectable> selected_;
    int64_t lastFrame_ = -1;
};

}  // namespace engine
