#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIDragHandler.h"

namespace engine {

class RectTransform;

// A vertical list seen through a viewport. The content hangs from the top of
// the viewport (anchors and pivot at its top, a child of the viewport); its
// anchored y grows as the list scrolls down. The vertical normalized position
// is 1 with the top of the content in view and 0 with its bottom in view,
// always kept in 0..1; a content shorter than the viewport stays at the top
// (position 1). Dragging moves the content with the pointer, the mouse wheel
// by scrollSensitivity UI units a notch; it stops at the ends, without
// inertia. Put a UIMask on the viewport to clip the rows.
class UIScrollView : public Behaviour, public UIDragHandler {
public:
    UIScrollView() = default;
    UIScrollView(const UIScrollView& o)
        : Behaviour(o), UIDragHandler(o), viewport_(o.viewport_), content_(o.content_), sensitivity_(o.sensitivity_) {}
    std::unique_ptr<Component> clone() const override { return cloneOf(*this); }
    void remapReferences(const CloneMap& map) override;
    RectTransform* viewport() const { return viewport_.get(); }
    void setViewport(RectTransform* r) { viewport_.reset(r); }
    RectTransform* content() const { return content_.get(); }
    void setContent(RectTransform* r) { content_.reset(r); }
    float scrollSensitivity() const { return sensitivity_; }
    void setScrollSensitivity(float unitsPerNotch) { sensitivity_ = unitsPerNotch; }

    float verticalNormalizedPosition() const;
    void setVerticalNormalizedPosition(float v);
    // Moves the content by UI units (positive shows rows further down), within the ends.
    void scrollBy(float units);
    // Scrolls the least that brings a row of the content (or anything under
    // it) wholly into view, as far as the ends allow.
    void scrollToShow(const RectTransform& row);
    // How far the content can move (content height minus viewport height, UI units; 0 if it fits).
    float scrollRange() const;

    void lateUpdate() override { clampContent(); }
    void onDrag(PointerEvent& e, Vec2 delta) override;
    bool onScroll(float notches) override;
    bool acceptsPointer() const override { return isActiveAndEnabled(); }

    // Keeps the content within the ends (after rows were added or removed).
    void clampContent();
    // Every enabled scroll view whose object is active.
    static std::vector<UIScrollView*> active();

protected:
    void engineEnable() override;
    void engineDisable() override;

private:
    struct Span {
        float contentMin, contentMax, viewMin, viewMax, unitsPerContentUnit;
        bool valid;
    };
    Span span() const;
    RectTransform* viewRect() const;

    Ref<RectTransform> viewport_, content_;
    float sensitivity_ = 40.0f;
};

}  // namespace engine
