/*
 * Works out one visual state from the interactable flag, the counts of pointers over and holding
 * the control, and the event system's selection, then tints the target graphic to match. Each
 * setter and pointer hook here changes its field first and then calls refreshTint, which reads the
 * state afresh. Enabling and disabling also keep the shared list behind all() up to date.
 */
#include "engine/ui/UISelectable.h"

#include <algorithm>

#include "engine/core/CloneMap.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UIEventSystem.h"

namespace engine {
namespace {
std::vector<UISelectable*>& registry() {
    static std::vector<UISelectable*> r;
    return r;
}
}  // namespace

const std::vector<UISelectable*>& UISelectable::all() { return registry(); }

void UISelectable::setInteractable(bool on) {
    if (interactable_ == on) return;
    interactable_ = on;
    refreshTint();
}

void UISelectable::setTargetGraphic(UIGraphic* g) {
    // The old graphic goes back to white, or it would keep the last state's tint for good.
    if (UIGraphic* old = target_.get(); old && old != g) old->setTint(Color::white());
    target_.reset(g);
    refreshTint();
}

void UISelectable::setColors(const UIColorBlock& c) {
    colors_ = c;
    refreshTint();
}

bool UISelectable::isSelected() const { return UIEventSystem::selected() == this; }
void UISelectable::select() { UIEventSystem::setSelected(this); }

UISelectable::State UISelectable::state() const {
    if (!interactable_) return State::Disabled;
    // A press dragged off the control (pressed_ 1, hovered_ 0) stops looking pressed, though
    // isPressed() stays true.
    if (pressed_ > 0 && hovered_ > 0) return State::Pressed;
    if (isSelected()) return State::Selected;
    if (hovered_ > 0) return State::Highlighted;
    return State::Normal;
}

void UISelectable::refreshTint() {
    UIGraphic* g = target_.get();
    if (!g) return;
    switch (state()) {
    case State::Normal: g->setTint(colors_.normal); break;
    case State::Highlighted: g->setTint(colors_.highlighted); break;
    case State::Pressed: g->setTint(colors_.pressed); break;
    case State::Selected: g->setTint(colors_.selected); break;
    case State::Disabled: g->setTint(colors_.disabled); break;
    }
}

void UISelectable::onPointerEnter(PointerEvent&) {
    ++hovered_;
    refreshTint();
}
void UISelectable::onPointerExit(PointerEvent&) {
    // engineDisable zeroes the counts, so an exit may come without its enter; at -1 the next enter
    // would not show.
    hovered_ = std::max(0, hovered_ - 1);
    refreshTint();
}
void UISelectable::onPointerDown(PointerEvent&) {
    ++pressed_;
    refreshTint();
}
void UISelectable::onPointerUp(PointerEvent&) {
    pressed_ = std::max(0, pressed_ - 1);
    refreshTint();
}

void UISelectable::engineEnable() {
    Behaviour::engineEnable();
    // A target set earlier is kept; the object is searched only when there is none.
    if (!target_) target_.reset(object()->getComponent<UIGraphic>());
    auto& r = registry();
    if (std::find(r.begin(), r.end(), this) == r.end()) r.push_back(this);
    refreshTint();
}

void UISelectable::engineDisable() {
    // A control switched off forgets the pointers on it: it comes back calm.
    hovered_ = pressed_ = 0;
    auto& r = registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
    refreshTint();
    Behaviour::engineDisable();
}

void UISelectable::remapReferences(const CloneMap& map) { map.remap(target_); }

}  // namespace engine
