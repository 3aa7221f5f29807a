#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Rect.h"
#include "engine/ui/UIFrame.h"

namespace engine {

class Camera;
class Canvas;

// The place of a UI element inside its parent's rectangle, in UI units of its
// canvas (y up):
//  anchors       two points in the parent's rectangle (0..1 each way); apart,
//                they stretch the element with the parent;
//  pivot         the element's own reference point (0..1 from its bottom-left);
//  anchored position  where the pivot sits, from the anchors' point at the
//                pivot's proportions;
//  size delta    the size added to the anchors' span (equal anchors: the size).
// The object's Transform adds its local rotation (degrees, counter-clockwise)
// and local scale (x, y) about the pivot; its local position is not used.
// Sibling order is draw order: later siblings draw on top.
class RectTransform : public Component {
public:
    RectTransform() = default;
    std::unique_ptr<Component> clone() const override { return cloneOf(*this); }

    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    void setAnchorMin(Vec2 a) { anchorMin_ = a; }
    void setAnchorMax(Vec2 a) { anchorMax_ = a; }
    void setAnchors(Vec2 min, Vec2 max) { anchorMin_ = min, anchorMax_ = max; }
    Vec2 pivot() const { return pivot_; }
    void setPivot(Vec2 p) { pivot_ = p; }
    Vec2 anchoredPosition() const { return anchoredPosition_; }
    void setAnchoredPosition(Vec2 p) { anchoredPosition_ = p; }
    Vec2 sizeDelta() const { return sizeDelta_; }
    void setSizeDelta(Vec2 s) { sizeDelta_ = s; }
    // The size delta that gives the rectangle this size with the current anchors.
    void setSize(Vec2 size);
    // Stretch margins: the lower-left and upper-right corners' offsets from
    // their anchor points (positive offsetMax grows past the parent).
    Vec2 offsetMin() const;
    Vec2 offsetMax() const;
    void setOffsets(Vec2 offsetMin, Vec2 offsetMax);
    // Shorthand: stretch over the whole parent with these margins (UI units, all inward).
    void stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);

    // The rectangle in the element's own space (origin at the pivot).
    UIRect rect() const { return frame().rect; }
    Vec2 size() const { return frame().rect.size(); }
    // Own rectangle and the map to window pixels, computed from the parents.
    UIFrame frame() const;
    // This element's frame given its parent's.
    UIFrame frameIn(const UIFrame& parent) const;
    UIFrame parentFrame() const;
    RectF screenRect() const { return frame().screenBounds(); }
    bool containsScreenPoint(Vec2 p) const { return frame().containsScreenPoint(p); }
    // A window point in the element's own space.
    Vec2 screenToLocal(Vec2 p) const;
    // Where the pivot is on the window.
    Vec2 screenPosition() const;
    // Moves the element (through its anchored position) so its pivot lands on
    // a window point; nothing happens under a parent scaled to nothing.
    void setScreenPosition(Vec2 p);
    // Puts the pivot on the window point where a camera (the main camera when
    // null) sees a world point: for labels and markers that follow an actor.
    // False when there is no camera.
    bool followWorldPoint(Vec3 world, const Camera* camera = nullptr);

    // The nearest ancestor's rect transform (null under a canvas or at the top).
    RectTransform* parentRect() const;
    // The canvas the element is drawn by (nearest enabled one above or on it).
    Canvas* canvas() const;

    // The pure placement rule: the element's own rectangle and where its pivot
    // lands in the parent's space.
    struct Placement {
        UIRect rect;
        Vec2 pivotInParent;
    };
    static Placement place(const UIRect& parent, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 anchoredPosition,
                           Vec2 sizeDelta);
    // The frame of an element outside any canvas: window pixels, unscaled.
    static UIFrame screenFrame();

private:
    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 anchoredPosition_{};
    Vec2 sizeDelta_{100, 100};
};

}  // namespace engine
