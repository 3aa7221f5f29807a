/*
 * Measures the content against the viewport in the viewport's own space and scrolls by changing
 * the content's anchored y. span() takes the measurements afresh on each call, so nothing has to
 * be invalidated when rows or sizes change. Dragging, the wheel and scrollToShow() all end in
 * scrollBy(), which shifts and then clamps; lateUpdate() repeats the clamp for changes made
 * elsewhere.
 */
#include "engine/ui/UIScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/CloneMap.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
std::vector<UIScrollView*>& registry() {
    static std::vector<UIScrollView*> r;
    return r;
}
}  // namespace

// Returns a copy, so a caller may enable or disable views while walking it.
std::vector<UIScrollView*> UIScrollView::active() {
    std::vector<UIScrollView*> out;
    for (auto* s : registry())
        if (s->isActiveAndEnabled()) out.push_back(s);
    return out;
}

void UIScrollView::engineEnable() {
    Behaviour::engineEnable();
    auto& r = registry();
    if (std::find(r.begin(), r.end(), this) == r.end()) r.push_back(this);
}

void UIScrollView::engineDisable() {
    auto& r = registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
    Behaviour::engineDisable();
}

RectTransform* UIScrollView::viewRect() const {
    if (RectTransform* v = viewport_.get()) return v;
    return object()->getComponent<RectTransform>();
}

// valid is false when a part is not set or a transform cannot be inverted; callers must check it
// before using the numbers.
UIScrollView::Span UIScrollView::span() const {
    RectTransform* view = viewRect();
    RectTransform* content = content_.get();
    if (!view || !content) return {0, 0, 0, 0, 1, false};
    UIFrame vf = view->frame(), cf = content->frame();
    if (!vf.toScreen.invertible() || !cf.toScreen.invertible()) return {0, 0, 0, 0, 1, false};
    // The content's vertical extent measured in the viewport's own space.
    Affine2 toView = vf.toScreen.inverse() * cf.toScreen;
    float y0 = toView.apply(cf.rect.min).y, y1 = toView.apply({cf.rect.min.x, cf.rect.max.y}).y;
    // Viewport units per unit of the content's anchored position (its parent's space).
    UIFrame pf = content->parentFrame();
    // If the viewport is drawn at scale 2 and the content's parent at 1, this is 0.5, so moving
    // the content 10 viewport units takes 20 anchored units.
    float perParent = pf.toScreen.axisScale().y / std::max(vf.toScreen.axisScale().y, 1e-6f);
    return {std::min(y0, y1), std::max(y0, y1), vf.rect.min.y, vf.rect.max.y, perParent, true};
}

float UIScrollView::scrollRange() const {
    Span s = span();
    if (!s.valid) return 0;
    return std::max(0.0f, (s.contentMax - s.contentMin) - (s.viewMax - s.viewMin));
}

float UIScrollView::verticalNormalizedPosition() const {
    Span s = span();
    if (!s.valid) return 1;
    float hidden = (s.contentMax - s.contentMin) - (s.viewMax - s.viewMin);
    if (hidden <= 0) return 1;
    // With a viewport of 0..100 and 300 units of content, hidden is 200: contentMin is -200 at the
    // top, giving 1, and 0 at the bottom, giving 0.
    return math::clamp01((s.viewMin - s.contentMin) / hidden);
}

void UIScrollView::setVerticalNormalizedPosition(float v) {
    if (std::isnan(v)) return;
    Span s = span();
    if (!s.valid) return;
    v = math::clamp01(v);
    // In the same setup v = 0.25 wants the content's top at 100 + 0.75 * 200 = 250, so its bottom
    // is at -50, which reads back as 0.25.
    float hidden = (s.contentMax - s.contentMin) - (s.viewMax - s.viewMin);
    // Where the content's top should be, in viewport units: a short list stays at the top.
    float wantedMax = hidden <= 0 ? s.viewMax : s.viewMax + (1 - v) * hidden;
    float shift = (wantedMax - s.contentMax) / std::max(s.unitsPerContentUnit, 1e-6f);
    RectTransform* content = content_.get();
    content->setAnchoredPosition(content->anchoredPosition() + Vec2{0, shift});
}

void UIScrollView::clampContent() {
    Span s = span();
    if (!s.valid) return;
    float hidden = (s.contentMax - s.contentMin) - (s.viewMax - s.viewMin);
    float over = s.contentMax - s.viewMax;  // 0 at the top, hidden at the bottom
    // Reading the position clamps it, so writing it back moves the content to the nearer end. The
    // tolerance keeps rounding noise from rewriting the position every frame.
    if (hidden <= 0 ? std::fabs(over) > 1e-4f : (over < -1e-4f || over > hidden + 1e-4f))
        setVerticalNormalizedPosition(verticalNormalizedPosition());
}

void UIScrollView::scrollBy(float units) {
    RectTransform* content = content_.get();
    if (!content || std::isnan(units)) return;
    Span s = span();
    if (!s.valid) return;
    content->setAnchoredPosition(content->anchoredPosition() + Vec2{0, units / std::max(s.unitsPerContentUnit, 1e-6f)});
    clampContent();
}

void UIScrollView::scrollToShow(const RectTransform& row) {
    RectTransform* view = viewRect();
    if (!view) return;
    UIFrame vf = view->frame(), rf = row.frame();
    if (!vf.toScreen.invertible()) return;
    Affine2 toView = vf.toScreen.inverse() * rf.toScreen;
    float y0 = toView.apply(rf.rect.min).y, y1 = toView.apply({rf.rect.min.x, rf.rect.max.y}).y;
    float lo = std::min(y0, y1), hi = std::max(y0, y1);
    // Viewport units: positive moves the content up, showing rows further down.
    float move = 0;
    // A row too tall for the view is lined up by its top. In a view of 0..100, a row at 90..130
    // moves by -30 and one at -30..10 by +30.
    if (hi - lo >= vf.rect.height() || hi > vf.rect.max.y) move = vf.rect.max.y - hi;
    else if (lo < vf.rect.min.y) move = vf.rect.min.y - lo;
    if (std::fabs(move) > 1e-4f) scrollBy(move);
}

void UIScrollView::onDrag(PointerEvent&, Vec2 delta) {
    RectTransform* view = viewRect();
    if (!view) return;
    // The content follows the pointer: screen y runs down, UI y up.
    float perUnit = view->frame().toScreen.axisScale().y;
    if (perUnit <= 1e-6f) return;
    // At scale 2, a pointer moving 20 pixels up gives delta.y = -20 and scrolls by 10 units.
    scrollBy(-delta.y / perUnit);
}

bool UIScrollView::onScroll(float notches) {
    // A notch away from the user brings earlier rows into view.
    scrollBy(-notches * sensitivity_);
    // The wheel is taken even at the ends, so an outer list under the pointer does not get it.
    return true;
}

// The copy constructor copies the original's references; they are remapped here, and a new Ref
// member needs both steps.
void UIScrollView::remapReferences(const CloneMap& map) {
    map.remap(viewport_);
    map.remap(content_);
}

}  // namespace engine
