/*
 * Holds an on/off state that clicks and submit keys flip through setIsOn, which updates the check
 * mark before it tells the listeners.
 */
#include "engine/ui/UIToggle.h"

#include "engine/core/CloneMap.h"

namespace engine {

void UIToggle::setIsOnWithoutNotify(bool on) {
    // No early return for an equal state, so the mark is brought into line regardless.
    on_ = on;
    showCheckmark();
}

void UIToggle::setIsOn(bool on) {
    if (on == on_) return;
    setIsOnWithoutNotify(on);
    // The copy lets a listener add or remove listeners during the calls.
    auto now = listeners_;
    for (auto& l : now) l(on_);
}

void UIToggle::setCheckmark(UIGraphic* g) {
    checkmark_.reset(g);
    showCheckmark();
}

void UIToggle::showCheckmark() {
    if (UIGraphic* g = checkmark_.get()) g->setEnabled(on_);
}

void UIToggle::addValueChangedListener(std::function<void(bool)> listener) {
    if (listener) listeners_.push_back(std::move(listener));
}

void UIToggle::onPointerClick(PointerEvent& e) {
    if (e.button != 0 || !isUsable()) return;
    setIsOn(!on_);
    e.used = true;
}

bool UIToggle::submit() {
    if (!isUsable()) return false;
    setIsOn(!on_);
    return true;
}

void UIToggle::remapReferences(const CloneMap& map) {
    UISelectable::remapReferences(map);
    map.remap(checkmark_);
}

}  // namespace engine
