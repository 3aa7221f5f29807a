/*
 * Each frame update() makes one Sample per pointer and hands it to process(), which raycasts once,
 * refreshes the hover chain and then runs press, follow and release in that order. What a gesture
 * must remember between frames sits in pointers_, keyed by pointer id: hover chain, pressed
 * target, drag handler and flags. Pointers without a sample this frame are ended by dropMissing().
 * scroll() and the queries at the end only read that state, so they answer as of the last
 * processed sample.
 */
#include "engine/ui/UIPointerRouter.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/input/Input.h"
#include "engine/ui/UIDragHandler.h"
#include "engine/ui/UIGraphic.h"
#include "engine/ui/UIRaycaster.h"

namespace engine {
namespace {
// Calls fn on the object's behaviours; active ones only, or every enabled one
// (an exit or an up reaches a control that was just switched off, so it can
// drop its hover or press state).
template <class Fn>
void tell(SceneObject* o, bool activeOnly, Fn fn) {
    if (!o) return;
    // Collected first, because a callback may change the component list being walked. A behaviour
    // switched off by an earlier one in the list still hears this event.
    std::vector<Behaviour*> list;
    for (auto& c : o->components())
        if (auto* b = dynamic_cast<Behaviour*>(c.get()))
            if (activeOnly ? b->isActiveAndEnabled() : b->enabled()) list.push_back(b);
    // Destruction is deferred to the end of the frame: the pointers stay good.
    for (Behaviour* b : list) fn(*b);
}

// The nearest object at or above `hit` with an active, enabled behaviour.
SceneObject* handlerFor(SceneObject* hit) {
    for (Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent()) {
        SceneObject* o = t->object();
        for (auto& c : o->components())
            if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->isActiveAndEnabled()) return o;
    }
    return nullptr;
}

// The pair is one component seen two ways: the caller keeps the Component in a Ref and uses the
// raw UIDragHandler only while that Ref is set.
std::pair<Component*, UIDragHandler*> dragFor(SceneObject* hit) {
    for (Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent())
        for (auto& c : t->object()->components())
            if (auto* d = dynamic_cast<UIDragHandler*>(c.get()); d && d->acceptsPointer()) return {c.get(), d};
    return {nullptr, nullptr};
}

// How far a press travels before it becomes a drag: 8 units of the reference canvas.
float dragThreshold() {
    Vec2i s = Application::screenSize();
    // The tighter axis decides: 1920x1080 gives k = 2 and a threshold of 16 pixels, 1920x540 gives
    // k = 1 and 8. Below half the reference size the floor of 4 pixels takes over.
    float k = std::min(s.x / 960.0f, s.y / 540.0f);
    return std::max(4.0f, 8.0f * k);
}

PointerEvent eventFor(int id, Vec2 at) { return PointerEvent{at, 0, id, false}; }
}  // namespace

void UIPointerRouter::update() {
    const Vec2 m = Input::mousePosition();
    // The mouse takes part once it has been used, so the idle pointer of a
    // touch screen (parked at the corner) hovers nothing.
    if (!mouseUsed_ &&
        (m != lastMouse_ || Input::getMouseButton(0) || Input::getMouseButtonDown(0) || Input::getMouseButtonUp(0)))
        mouseUsed_ = true;
    lastMouse_ = m;
    std::vector<int> seen;
    if (mouseUsed_) {
        seen.push_back(kMouse);
        process({kMouse, m, Input::getMouseButtonDown(0), Input::getMouseButton(0), Input::getMouseButtonUp(0), false});
    }
    for (int i = 0; i < Input::touchCount(); ++i) {
        const Touch t = Input::touch(i);
        seen.push_back(t.id);
        // A touch first seen in a later phase has its press made up here. If that phase is Ended,
        // it is pressed and released in one sample and can still click.
        const bool known = pointers_.count(t.id) != 0;
        Sample s{t.id, t.position};
        switch (t.phase) {
        case TouchPhase::Began: s.pressed = s.held = true; break;
        case TouchPhase::Moved:
        case TouchPhase::Stationary: s.held = true, s.pressed = !known; break;
        case TouchPhase::Ended: s.pressed = !known, s.released = true, s.leaves = true; break;
        }
        process(s);
    }
    // Must come after every sample is routed, since an id absent from seen is treated as lost.
    dropMissing(seen);
}

void UIPointerRouter::process(const Sample& s) {
    const bool isNew = pointers_.count(s.id) == 0;
    Pointer& p = pointers_[s.id];
    p.id = s.id;
    if (isNew) p.lastDrag = s.position;
    p.position = s.position;
    PointerEvent e = eventFor(s.id, s.position);
    UIGraphic* g = UIRaycaster::raycast(s.position);
    SceneObject* hit = g ? g->object() : nullptr;
    p.overUI = hit != nullptr;

    updateHover(p, hit, e);
    // Press, follow and release can all run in one call, so a click shorter than a frame, pressed
    // and released together, is not lost.
    if (s.pressed && !p.down) press(p, hit, e);
    if (p.down) {
        // Let go of a pressed object that was switched off meanwhile.
        if (SceneObject* t = p.target.get(); t && !t->activeInHierarchy()) {
            PointerEvent up = e;
            tell(t, false, [&](Behaviour& b) { b.onPointerUp(up); });
            // Only the target goes. down and captured stay set, so the gesture still belongs to
            // the UI and a drag handler that accepts it keeps following.
            p.target.reset(nullptr);
            p.clickable = false;
        }
        follow(p, e);
    }
    // Not being held counts as a release too, so a press whose up was missed does not stick.
    if (p.down && (s.released || !s.held)) release(p, hit, e);
    if (s.leaves) {
        // The null hit sends exit to the whole remaining chain. It has to precede the erase, which
        // destroys p.
        updateHover(p, nullptr, e);
        pointers_.erase(s.id);
    }
}

// Compares the old and new chains, so shared ancestors hear nothing: moving from a label to an
// icon of the same button sends exit to the label and enter to the icon, none to the button.
void UIPointerRouter::updateHover(Pointer& p, SceneObject* hit, PointerEvent& e) {
    std::vector<SceneObject*> next;
    for (Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent()) next.push_back(t->object());
    std::vector<SceneObject*> old;
    for (auto& r : p.hover)
        if (SceneObject* o = r.get()) old.push_back(o);
    // The new chain is stored before any callback runs, so hovered() already gives the new object
    // inside an enter or exit.
    p.hover.clear();
    for (SceneObject* o : next) p.hover.emplace_back(o);
    for (SceneObject* o : old)
        if (std::find(next.begin(), next.end(), o) == next.end()) {
            PointerEvent ev = e;
            tell(o, false, [&](Behaviour& b) { b.onPointerExit(ev); });
        }
    for (SceneObject* o : next)
        if (std::find(old.begin(), old.end(), o) == old.end()) {
            PointerEvent ev = e;
            tell(o, true, [&](Behaviour& b) { b.onPointerEnter(ev); });
        }
}

void UIPointerRouter::press(Pointer& p, SceneObject* hit, PointerEvent& e) {
    p.down = true;
    // Any hit captures, even a plain graphic with no behaviour above it, where target stays null.
    p.captured = hit != nullptr;
    p.clickable = true;
    p.dragging = false;
    p.pressPosition = p.position;
    SceneObject* target = handlerFor(hit);
    p.target.reset(target);
    auto [owner, drag] = dragFor(hit);
    p.dragOwner.reset(owner);
    p.drag = drag;
    // All press state is set by now, so isCaptured() and pressed() are right inside onPointerDown.
    PointerEvent ev = e;
    if (target) tell(target, true, [&](Behaviour& b) { b.onPointerDown(ev); });
}

UIDragHandler* UIPointerRouter::dragHandler(Pointer& p) const {
    // The owner is tested before drag is touched, because drag points into that component.
    // acceptsPointer() is asked again each time, as the handler may be switched off in mid-drag.
    if (!p.dragOwner || !p.drag || !p.drag->acceptsPointer()) return nullptr;
    return p.drag;
}

void UIPointerRouter::follow(Pointer& p, PointerEvent& e) {
    UIDragHandler* d = dragHandler(p);
    if (!d) {
        p.dragging = false;
        return;
    }
    // With a threshold of 8, a press at y 100 followed by frames at 105 and 112 sends nothing at
    // 105, begins at 112 with the full 12, and a next frame at 115 sends 3.
    Vec2 delta = p.position - p.lastDrag;
    if (!p.dragging) {
        float moved = Vec2::distance(p.position, p.pressPosition);
        if (d->dragsAtOnce() ? moved <= 0 : moved < dragThreshold()) return;
        p.dragging = true;
        PointerEvent begin = e;
        d->onBeginDrag(begin);
        SceneObject* t = p.target.get();
        if (t && t != p.dragOwner->object()) {
            // The press became a drag of something else (a scroll list under a button).
            PointerEvent up = e;
            tell(t, false, [&](Behaviour& b) { b.onPointerUp(up); });
            p.target.reset(nullptr);
            p.clickable = false;
        }
        // The content keeps up with the pointer from where it was pressed.
        delta = p.position - p.pressPosition;
        // onBeginDrag or onPointerUp may have switched the handler off, so it is looked up again
        // before use.
        if (!(d = dragHandler(p))) return;
    }
    p.lastDrag = p.position;
    if (delta != Vec2{}) {
        PointerEvent ev = e;
        d->onDrag(ev, delta);
    }
}

void UIPointerRouter::release(Pointer& p, SceneObject* hit, PointerEvent& e) {
    SceneObject* t = p.target.get();
    if (t) {
        PointerEvent up = e;
        tell(t, false, [&](Behaviour& b) { b.onPointerUp(up); });
        // Tested after the up, which may have deactivated the target. A press on a button's label
        // released on its icon still clicks, since both resolve to the button. So does a drag
        // handled by the pressed object itself.
        if (p.clickable && t->activeInHierarchy() && handlerFor(hit) == t) {
            PointerEvent click = e;
            tell(t, true, [&](Behaviour& b) { b.onPointerClick(click); });
        }
    }
    if (p.dragging)
        if (UIDragHandler* d = dragHandler(p)) {
            PointerEvent end = e;
            d->onEndDrag(end);
        }
    // Cleared last, so the callbacks above still see the pointer as captured.
    p.down = p.captured = p.clickable = p.dragging = false;
    p.target.reset(nullptr);
    p.dragOwner.reset(nullptr);
    p.drag = nullptr;
}

void UIPointerRouter::scroll(float notches) {
    auto it = pointers_.find(kMouse);
    if (notches == 0 || it == pointers_.end()) return;
    // The chain is copied so that a callback cannot disturb the walk. Handlers are asked from the
    // hit outwards until one returns true; a false passes the notches on to the next.
    std::vector<SceneObject*> chain;
    for (auto& r : it->second.hover)
        if (SceneObject* o = r.get()) chain.push_back(o);
    for (SceneObject* o : chain)
        for (auto& c : o->components())
            if (auto* d = dynamic_cast<UIDragHandler*>(c.get()); d && d->acceptsPointer() && d->onScroll(notches))
                return;
}

void UIPointerRouter::dropMissing(const std::vector<int>& seen) {
    for (auto it = pointers_.begin(); it != pointers_.end();) {
        if (std::find(seen.begin(), seen.end(), it->first) != seen.end()) {
            ++it;
            continue;
        }
        Pointer& p = it->second;
        PointerEvent e = eventFor(p.id, p.position);
        if (p.down) {
            // A lost pointer gets its up and end of drag at its last known position, but no click.
            p.clickable = false;
            release(p, nullptr, e);
        }
        updateHover(p, nullptr, e);
        it = pointers_.erase(it);
    }
}

// Forgets the pointers silently: no up, exit or end of drag is sent.
void UIPointerRouter::reset() {
    pointers_.clear();
    mouseUsed_ = false;
    lastMouse_ = {};
}

bool UIPointerRouter::isOverUI(int id) const {
    auto it = pointers_.find(id);
    return it != pointers_.end() && it->second.overUI;
}

// Stays true while a press that began on the UI slides off it, until the release.
bool UIPointerRouter::isCaptured(int id) const {
    auto it = pointers_.find(id);
    return it != pointers_.end() && it->second.down && it->second.captured;
}

bool UIPointerRouter::anyCaptured() const {
    for (auto& [id, p] : pointers_)
        if (p.down && p.captured) return true;
    return false;
}

SceneObject* UIPointerRouter::hovered(int id) const {
    auto it = pointers_.find(id);
    if (it == pointers_.end() || it->second.hover.empty()) return nullptr;
    return it->second.hover.front().get();
}

// Null while still captured if the press turned into a drag of another object or its target was
// switched off.
SceneObject* UIPointerRouter::pressed(int id) const {
    auto it = pointers_.find(id);
    return it == pointers_.end() ? nullptr : it->second.target.get();
}

}  // namespace engine
