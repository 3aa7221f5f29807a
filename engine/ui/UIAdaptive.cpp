/*
 * Changes an element's look with the size class of its canvas. The element's built look is
 * captured once, and the calls that set a look store only the parts given for a class, keeping the
 * built value of those parts for Wide. Elements enter a shared registry when they wake and leave
 * it when destroyed; applyAll walks it and writes a look only where the canvas's class differs
 * from the one last applied.
 */
#include "engine/ui/UIAdaptive.h"

#include <algorithm>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIListLayout.h"
#include "engine/ui/UIText.h"

namespace engine {
namespace {
std::vector<UIAdaptive*>& registry() {
    static std::vector<UIAdaptive*> r;
    return r;
}

Canvas* canvasOf(const SceneObject& o) {
    if (auto* rt = o.getComponent<RectTransform>()) return rt->canvas();
    for (const Transform* t = &o.transform(); t; t = t->parent())
        if (auto* c = t->object()->getComponent<Canvas>(); c && c->enabled()) return c;
    return nullptr;
}
}  // namespace

UIAdaptive& UIAdaptive::of(SceneObject& o) {
    // An element that already has the component is not captured again, so later changes to it do
    // not alter the built look held in base_.
    if (auto* a = o.getComponent<UIAdaptive>()) return *a;
    auto* a = o.addComponent<UIAdaptive>();
    a->capture();
    return *a;
}

void UIAdaptive::capture() {
    // Parts whose component is absent stay unset. The active state is not taken here; in() reads
    // it when a look first sets it.
    Look& w = base_;
    if (auto* rt = object()->getComponent<RectTransform>()) {
        w.anchorMin = rt->anchorMin();
        w.anchorMax = rt->anchorMax();
        w.pivot = rt->pivot();
        w.position = rt->anchoredPosition();
        w.size = rt->sizeDelta();
    }
    const Vec3 s = transform().localScale();
    w.scale = Vec2{s.x, s.y};
    if (auto* t = object()->getComponent<UIText>()) w.fontSize = t->fontSize();
    if (auto* l = object()->getComponent<UIListLayout>()) {
        w.cellSize = l->cellSize();
        w.spacing = l->spacing();
        w.columns = l->columns();
    }
}

UIAdaptive& UIAdaptive::in(UISizeClass c, const Look& look) {
    // A part no class changes stays the element's own business (a script
    // that places a panel, shows and hides a marker): only the parts some
    // class sets are kept for Wide, as the element was built.
    Look& wide = looks_[static_cast<int>(UISizeClass::Wide)];
    // Read only once, so a later call does not mistake a state that apply() switched for the built
    // one.
    if (look.shown && !base_.shown) base_.shown = object()->activeSelf();
    auto keep = [&](auto part) {
        // A value already held for Wide wins over the built one, so repeated calls do not undo it.
        if (look.*part && !(wide.*part)) wide.*part = base_.*part;
    };
    keep(&Look::anchorMin);
    keep(&Look::anchorMax);
    keep(&Look::pivot);
    keep(&Look::position);
    keep(&Look::size);
    keep(&Look::scale);
    keep(&Look::fontSize);
    keep(&Look::shown);
    keep(&Look::cellSize);
    keep(&Look::spacing);
    keep(&Look::columns);
    // Looks merge: a second call for the same class replaces the parts it gives and leaves the
    // others.
    Look& l = looks_[static_cast<int>(c)];
    auto set = [](auto& to, const auto& from) {
        if (from) to = from;
    };
    set(l.anchorMin, look.anchorMin);
    set(l.anchorMax, look.anchorMax);
    set(l.pivot, look.pivot);
    set(l.position, look.position);
    set(l.size, look.size);
    set(l.scale, look.scale);
    set(l.fontSize, look.fontSize);
    set(l.shown, look.shown);
    set(l.cellSize, look.cellSize);
    set(l.spacing, look.spacing);
    set(l.columns, look.columns);
    // No class has the index -1, so applyAll is sure to find a difference.
    applied_ = -1;  // a look set after the element woke shows at the next layout pass
    return *this;
}

UIAdaptive& UIAdaptive::at(UISizeClass c, Vec2 position) {
    Look l;
    l.position = position;
    return in(c, l);
}

UIAdaptive& UIAdaptive::at(UISizeClass c, Vec2 position, Vec2 size) {
    Look l;
    l.position = position;
    l.size = size;
    return in(c, l);
}

template <class T>
std::optional<T> UIAdaptive::pick(std::optional<T> Look::*part, UISizeClass c) const {
    // Falls back from Tall (2) through Compact (1) to Wide (0), so it depends on the order of the
    // enum. A position set only for Compact also serves Tall, while one set only for Tall leaves
    // Compact with the built value kept for Wide.
    for (int i = static_cast<int>(c); i >= 0; --i)
        if (looks_[i].*part) return looks_[i].*part;
    return std::nullopt;
}

void UIAdaptive::apply(UISizeClass c) {
    // Until the class changes or in() resets this, applyAll leaves the element alone, so a
    // script's own changes last that long.
    applied_ = static_cast<int>(c);
    if (auto* rt = object()->getComponent<RectTransform>()) {
        if (auto v = pick(&Look::anchorMin, c)) rt->setAnchorMin(*v);
        if (auto v = pick(&Look::anchorMax, c)) rt->setAnchorMax(*v);
        if (auto v = pick(&Look::pivot, c)) rt->setPivot(*v);
        if (auto v = pick(&Look::position, c)) rt->setAnchoredPosition(*v);
        if (auto v = pick(&Look::size, c)) rt->setSizeDelta(*v);
    }
    // A look holds only x and y, so z is carried over from the present scale.
    if (auto v = pick(&Look::scale, c)) transform().setLocalScale({v->x, v->y, transform().localScale().z});
    if (auto* t = object()->getComponent<UIText>())
        if (auto v = pick(&Look::fontSize, c)) t->setFontSize(*v);
    if (auto* l = object()->getComponent<UIListLayout>()) {
        if (auto v = pick(&Look::cellSize, c)) l->setCellSize(*v);
        if (auto v = pick(&Look::spacing, c)) l->setSpacing(*v);
        if (auto v = pick(&Look::columns, c)) l->setColumns(*v);
    }
    // Comes last, so an object being switched on already has its other parts in place.
    if (auto v = pick(&Look::shown, c); v && object()->activeSelf() != *v) object()->setActive(*v);
}

void UIAdaptive::awake() {
    if (!registered_) registry().push_back(this);
    registered_ = true;
    // Without an enabled canvas there is no class to apply; applyAll looks for a canvas again on
    // each pass.
    if (Canvas* canvas = canvasOf(*object())) apply(canvas->sizeClass());
}

void UIAdaptive::engineDestroy() {
    if (!registered_) return;
    auto& r = registry();
    // Keeps applyAll from reaching a destroyed element through a stale pointer.
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
    registered_ = false;
}

void UIAdaptive::applyAll() {
    // A look may switch objects on, which wakes (and registers) more of them;
    // those applied their look as they woke. Nothing is destroyed before the
    // frame's end, so every pointer in the copy stays good.
    const std::vector<UIAdaptive*> list = registry();
    for (UIAdaptive* a : list) {
        Canvas* canvas = canvasOf(*a->object());
        if (!canvas) continue;
        const UISizeClass c = canvas->sizeClass();
        // A canvas turned from 915 x 412 to 412 x 915 units goes from Compact to Tall: the look is
        // written once, then skipped on later passes.
        if (static_cast<int>(c) != a->applied_) a->apply(c);
    }
}

}  // namespace engine
