#include "engine/ui/UIButton.h"

#include <algorithm>

namespace engine {

int UIButton::addClickListener(std::function<void()> listener) {
    int id = nextId_++;
    if (listener) listeners_.emplace_back(id, std::move(listener));
    return id;
}

void UIButton::removeClickListener(int id) {
    listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(),
                                    [id](const auto& l) { return l.first == id; }),
                     listeners_.end());
}

void UIButton::removeAllListeners() { listeners_.clear(); }

bool UIButton::click() {
    if (!isUsable()) return false;
    ++clicks_;
    // A listener may add or remove listeners (or switch the button off): the
    // ones present at the click all run.
    auto now = listeners_;
    for (auto& l : now) l.second();
    return true;
}

void UIButton::onPointerClick(PointerEvent& e) {
    if (e.button != 0) return;
    if (click()) e.used = true;
}

}  // namespace engine
