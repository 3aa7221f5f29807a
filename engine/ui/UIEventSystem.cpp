/*
 * Each frame beforeUpdate settles looks, lists and scroll positions, passes the pointers and wheel
 * to the router, then lets keys move or press the selection. The router and the selection live in
 * one instance, which the static queries reach through instance(). Layout comes first so that
 * pointers are tested against this frame's rectangles, and navigation comes before submit, so an
 * arrow and a submit key in the same frame press the newly selected element. setSelected is the
 * path by which both navigation and outside callers change the selection.
 */
#include "engine/ui/UIEventSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/StartReset.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIAdaptive.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIListLayout.h"
#include "engine/ui/UINavigation.h"
#include "engine/ui/UIRaycaster.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISelectable.h"

namespace engine {

UIEventSystem& UIEventSystem::instance() {
    // Never freed: components may unregister during static teardown.
    static UIEventSystem* s = [] {
        auto* sys = new UIEventSystem();
        Engine::addSystem(sys);
        StartReset::add("ui events", [] { UIEventSystem::instance().reset(); });
        return sys;
    }();
    return *s;
}

void UIEventSystem::beforeUpdate() {
    // A new run of the engine (tests start many) starts with no pointers; the
    // selection is a checked reference and goes with its object by itself.
    int64_t frame = Engine::framesRun();
    // A count lower than the last one seen means the counter started again: after frame 500, a 0
    // resets the router. The -1 left by reset() is below every count from 0 up, so the first pass
    // afterwards doesn't trigger this.
    if (frame < lastFrame_) router_.reset();
    lastFrame_ = frame;
    applyLayouts();
    routePointers();
    navigate();
    submit();
}

void UIEventSystem::reset() {
    router_.reset();
    setSelected(nullptr);
    lastFrame_ = -1;
}

void UIEventSystem::applyLayouts() {
    // Looks by the screen's size class first: they may change a list's cells.
    UIAdaptive::applyAll();
    // Lists go before scroll views because laying out rows can change the content's size, and the
    // clamp must work from the new size.
    for (UIListLayout* l : UIListLayout::active()) l->apply();
    for (UIScrollView* s : UIScrollView::active()) s->clampContent();
}

void UIEventSystem::routePointers() {
    router_.update();
    router_.scroll(Input::mouseWheel());
}

void UIEventSystem::navigate() {
    Vec2 dir{};
    // The chain yields one direction per frame, with Left tested first: Left and Up pressed
    // together give {-1, 0}, never a diagonal.
    if (Input::getKeyDown(Key::Left) || Input::getPadButtonDown(PadButton::DPadLeft)) dir = {-1, 0};
    else if (Input::getKeyDown(Key::Right) || Input::getPadButtonDown(PadButton::DPadRight)) dir = {1, 0};
    else if (Input::getKeyDown(Key::Up) || Input::getPadButtonDown(PadButton::DPadUp)) dir = {0, 1};
    else if (Input::getKeyDown(Key::Down) || Input::getPadButtonDown(PadButton::DPadDown)) dir = {0, -1};
    if (dir == Vec2{}) return;
    UISelectable* from = selected_.get();
    if (!from || !from->isActiveAndEnabled()) return;
    // True means the control used the arrow itself, so the selection stays where it is.
    if (from->move(dir)) return;
    // Only what is drawn can take the selection: a canvas switched off (a
    // scene's run display hidden under another scene's menu) keeps its
    // controls out of reach of the arrows.
    std::vector<UISelectable*> drawn;
    for (UISelectable* s : UISelectable::all()) {
        auto* rt = s->object()->getComponent<RectTransform>();
        if (rt && rt->canvas()) drawn.push_back(s);
    }
    // When nothing lies that way the result is null and the old selection is kept, since passing
    // null on would clear it.
    if (UISelectable* next = UINavigation::find(*from, dir, drawn)) setSelected(next);
}

void UIEventSystem::submit() {
    if (!Input::getButtonDown("Submit")) return;
    UISelectable* s = selected_.get();
    // An element that declines the key returns false and falls through to the submit target, so
    // one key press has at most one taker.
    if (s && s->isUsable() && s->submit()) return;
    if (UIButton* b = submitTarget()) b->click();
}

// Scans every selectable and keeps the best candidate so far, ranked by its canvas's place in the
// draw order and then by creation index. A button on canvas 2 beats one on canvas 0 even if it was
// created earlier; on the same canvas the later-created one wins. Null when no button qualifies.
UIButton* UIEventSystem::submitTarget() {
    auto canvases = Canvas::inDrawOrder();
    UIButton* best = nullptr;
    size_t bestCanvas = 0;
    for (UISelectable* s : UISelectable::all()) {
        auto* b = dynamic_cast<UIButton*>(s);
        if (!b || !b->isSubmitTarget() || !b->isUsable()) continue;
        Canvas* c = b->object()->getComponent<Canvas>();
        if (!c) c = b->object()->getComponentInParent<Canvas>();
        auto it = std::find(canvases.begin(), canvases.end(), c);
        if (it == canvases.end()) continue;  // not drawn: not pressable
        size_t at = static_cast<size_t>(it - canvases.begin());
        if (!best || at > bestCanvas ||
            (at == bestCanvas && b->object()->creationIndex() > best->object()->creationIndex())) {
            best = b;
            bestCanvas = at;
        }
    }
    return best;
}

UISelectable* UIEventSystem::selected() { return instance().selected_.get(); }

void UIEventSystem::setSelected(UISelectable* s) {
    auto& self = instance();
    UISelectable* old = self.selected_.get();
    if (old == s) return;
    // The new selection is stored before either tint is refreshed, so a refresh that asks
    // selected() gets the new answer for both elements.
    self.selected_.reset(s);
    if (old) old->refreshTint();
    if (s) s->refreshTint();
}

bool UIEventSystem::isPointerOverUI(int id) { return instance().router_.isOverUI(id); }
bool UIEventSystem::isPointerCaptured(int id) { return instance().router_.isCaptured(id); }
bool UIEventSystem::anyPointerCaptured() { return instance().router_.anyCaptured(); }
SceneObject* UIEventSystem::hoveredObject(int id) { return instance().router_.hovered(id); }
SceneObject* UIEventSystem::pressedObject(int id) { return instance().router_.pressed(id); }
UIGraphic* UIEventSystem::raycast(Vec2 p) { return UIRaycaster::raycast(p); }

}  // namespace engine
