#pragma once
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Rect.h"
#include "engine/ui/UIFrame.h"

namespace engine {

class SceneObject;

// The root of a UI tree, drawn over the world. Its space is laid out for a
// reference resolution (960 x 540 UI units) and scaled to the window by the
// smaller of the two ratios, so the reference always fits and the longer
// side gets more room (a 2400 x 1080 phone sees 1200 x 540 units). The
// canvas covers the platform's safe area only, so nothing is placed under a
// notch or a rounded corner. Canvases draw lowest sorting order first (then
// in creation order); the one drawn last is on top for the pointer too.
// A canvas under another canvas is drawn on its own, by its own order.
class Canvas : public Component {
public:
    static constexpr Vec2 kReferenceResolution{960, 540};
    Canvas() = default;
    std::unique_ptr<Component> clone() const override { return cloneOf(*this); }

    Vec2 referenceResolution() const { return reference_; }
    void setReferenceResolution(Vec2 r);
    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order) { sortingOrder_ = order; }

    // Window pixels per UI unit.
    float scaleFactor() const;
    // The canvas's size in UI units.
    Vec2 size() const;
    // The canvas's own frame: origin at the centre of the safe area.
    UIFrame rootFrame() const;
    Vec2 screenToCanvas(Vec2 p) const;
    Vec2 canvasToScreen(Vec2 p) const;

    // Visits the canvas's active objects in draw order (parents before their
    // children, siblings in order) with each one's frame; `enter` returns
    // whether to go into the object's children, `leave` follows once they are
    // done. Objects carrying a canvas of their own are left to that canvas.
    using Visit = std::function<bool(SceneObject&, const UIFrame&)>;
    using Leave = std::function<void(SceneObject&)>;
    void walk(const Visit& enter, const Leave& leave = {}) const;

    // The platform's safe area as insets from the window edges (pixels);
    // zero by default (desktop).
    static void setSafeAreaInsets(float left, float top, float right, float bottom);
    static RectF safeArea();
    // Every enabled, active canvas, first drawn first.
    static std::vector<Canvas*> inDrawOrder();

protected:
    void engineEnable() override;
    void engineDisable() override;

private:
    Vec2 reference_ = kReferenceResolution;
    int sortingOrder_ = 0;
};

}  // namespace engine
