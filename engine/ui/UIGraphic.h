#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/UIFrame.h"

namespace engine {

class RectTransform;
class RenderContext;

// Something a canvas draws in its object's rectangle (an image, a text).
// Graphics are plain components, not behaviours, so a pointer event that
// hits a label or an icon passes on to the behaviour above it (a button).
// A graphic that is a raycast target catches the pointer wherever its
// rectangle is, transparent or not: it is how an invisible panel blocks
// clicks on what lies under it.
class UIGraphic : public Component {
public:
    const Color& color() const { return color_; }
    void setColor(const Color& c) { color_ = c; }
    // A second colour multiplied in when drawn; buttons and other selectables
    // set it for their states, so a script may own color() at the same time.
    const Color& tint() const { return tint_; }
    void setTint(const Color& c) { tint_ = c; }
    Color drawColor() const { return color_ * tint_; }

    bool raycastTarget() const { return raycastTarget_; }
    void setRaycastTarget(bool on) { raycastTarget_ = on; }

    // The rect transform on the same object (null: the parent's rectangle is used).
    RectTransform* rectTransform() const;

    // A control's hit area may reach past its drawing, so a small box or
    // arrow is still a finger wide: at least this size in the canvas's UI
    // units, centred on the rectangle (0: the rectangle itself). Where hit
    // areas overlap, the one drawn last wins, as everywhere.
    Vec2 minHitSize() const { return minHitSize_; }
    void setMinHitSize(Vec2 size) { minHitSize_ = size; }
    // The frame the pointer is tested against, for the element at `frame`.
    UIFrame hitFrame(const UIFrame& frame) const;

    // Engine side.
    virtual bool hitTest(const UIFrame& frame, Vec2 screenPoint) const {
        return hitFrame(frame).containsScreenPoint(screenPoint);
    }
    virtual void draw(RenderContext& ctx, const UIFrame& frame) = 0;

protected:
    explicit UIGraphic(bool raycastTarget) : raycastTarget_(raycastTarget) {}

private:
    Color color_ = Color::white();
    Color tint_ = Color::white();
    Vec2 minHitSize_{};
    bool raycastTarget_;
};

}  // namespace engine
