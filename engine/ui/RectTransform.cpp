/*
 * Works out where a UI element lies by climbing its parents on each query; no frame is cached
 * here, so a change to an ancestor shows at the next call. The climb ends at an enabled canvas, or
 * at the plain window when there is none, and on the way back each rect transform places itself in
 * its parent's rectangle and chains its map onto the parent's. The setters run that rule
 * backwards.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {
Vec2 mul(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }

// The frame an object hands to its children: its own, or its parent's when
// it has no rect transform (a plain grouping object).
UIFrame frameOf(const SceneObject& o);

UIFrame frameAbove(const SceneObject& o) {
    const Transform* p = o.transform().parent();
    return p ? frameOf(*p->object()) : RectTransform::screenFrame();
}

UIFrame frameOf(const SceneObject& o) {
    // The canvas is asked first, so an object that also has a rect transform takes the canvas's
    // root frame and the climb stops here.
    if (auto* c = o.getComponent<Canvas>(); c && c->enabled()) return c->rootFrame();
    if (auto* rt = o.getComponent<RectTransform>()) return rt->frameIn(frameAbove(o));
    return frameAbove(o);
}
}  // namespace

RectTransform::Placement RectTransform::place(const UIRect& parent, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot,
                                              Vec2 anchoredPosition, Vec2 sizeDelta) {
    Vec2 psize = parent.size();
    Vec2 a0 = parent.min + mul(psize, anchorMin);
    Vec2 a1 = parent.min + mul(psize, anchorMax);
    Vec2 size = (a1 - a0) + sizeDelta;
    // With a parent from (-100, -50) to (100, 50), anchors and pivot at (1, 1), position (-10,
    // -10) and size delta (40, 20), the pivot lands at (90, 40) and the rectangle runs from (-40,
    // -20) to (0, 0).
    Vec2 pivotAt = a0 + mul(a1 - a0, pivot) + anchoredPosition;
    Vec2 lo = -mul(pivot, size);
    return {{lo, lo + size}, pivotAt};
}

UIFrame RectTransform::screenFrame() {
    Vec2i s = Application::screenSize();
    // y up inside, y down on the window.
    return {{1, 0, 0, -1, 0, static_cast<float>(s.y)}, {{0, 0}, {static_cast<float>(s.x), static_cast<float>(s.y)}}};
}

UIFrame RectTransform::frameIn(const UIFrame& parent) const {
    if (auto* c = object()->getComponent<Canvas>(); c && c->enabled()) return c->rootFrame();
    Placement p = place(parent.rect, anchorMin_, anchorMax_, pivot_, anchoredPosition_, sizeDelta_);
    const Transform& t = transform();
    Vec3 s = t.localScale();
    // The rightmost map acts first: scale and turn happen about the origin, which is the pivot,
    // before the move. Another order would shift the pivot itself.
    Affine2 local =
        Affine2::translation(p.pivotInParent) * Affine2::rotation(t.localRotation()) * Affine2::scaling({s.x, s.y});
    return {parent.toScreen * local, p.rect};
}

UIFrame RectTransform::parentFrame() const { return frameAbove(*object()); }
UIFrame RectTransform::frame() const { return frameOf(*object()); }

void RectTransform::setSize(Vec2 size) {
    UIRect parent = parentFrame().rect;
    // Holds for the parent's present size: anchors 0 to 1 in a parent 200 wide and a wanted 150
    // store -50, which gives 250 once the parent is 300.
    Vec2 span = mul(parent.size(), anchorMax_ - anchorMin_);
    sizeDelta_ = size - span;
}

Vec2 RectTransform::offsetMin() const { return anchoredPosition_ - mul(sizeDelta_, pivot_); }
Vec2 RectTransform::offsetMax() const { return anchoredPosition_ + mul(sizeDelta_, Vec2{1, 1} - pivot_); }

void RectTransform::setOffsets(Vec2 omin, Vec2 omax) {
    // Corners relative to the anchor points: lower-left = offsetMin, upper-right = offsetMax.
    sizeDelta_ = omax - omin;
    // Margins of 10 left and 20 right with pivot 0.5 give a size delta of -30 and a position of 10
    // - 15 = -5.
    anchoredPosition_ = omin + mul(sizeDelta_, pivot_);
}

void RectTransform::stretch(float left, float bottom, float right, float top) {
    anchorMin_ = {0, 0};
    anchorMax_ = {1, 1};
    setOffsets({left, bottom}, {-right, -top});
}

Vec2 RectTransform::screenToLocal(Vec2 p) const { return frame().toScreen.inverse().apply(p); }
Vec2 RectTransform::screenPosition() const { return frame().toScreen.apply({0, 0}); }

void RectTransform::setScreenPosition(Vec2 p) {
    UIFrame parent = parentFrame();
    if (!parent.toScreen.invertible()) return;
    Placement now = place(parent.rect, anchorMin_, anchorMax_, pivot_, anchoredPosition_, sizeDelta_);
    Vec2 wanted = parent.toScreen.inverse().apply(p);
    // Adding the difference cancels the anchors' share of the pivot's place, so anchors and size
    // stay as they are.
    anchoredPosition_ += wanted - now.pivotInParent;
}

bool RectTransform::followWorldPoint(Vec3 world, const Camera* camera) {
    if (!camera) camera = Camera::main();
    if (!camera) return false;
    setScreenPosition(camera->worldToScreen(world));
    return true;
}

RectTransform* RectTransform::parentRect() const {
    for (const Transform* t = transform().parent(); t; t = t->parent()) {
        if (auto* rt = t->object()->getComponent<RectTransform>()) return rt;
        if (auto* c = t->object()->getComponent<Canvas>(); c && c->enabled()) return nullptr;
    }
    return nullptr;
}

Canvas* RectTransform::canvas() const {
    for (const Transform* t = &transform(); t; t = t->parent())
        if (auto* c = t->object()->getComponent<Canvas>(); c && c->enabled()) return c;
    return nullptr;
}

}  // namespace engine
