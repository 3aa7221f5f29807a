#pragma once
#include <functional>
#include <vector>

#include "engine/ui/UISelectable.h"

namespace engine {

// A check box: a click (or a submit key while selected) flips it. Its check
// mark graphic is drawn exactly while it is on.
class UIToggle : public UISelectable {
public:
    UIToggle() = default;
    // State and mark; listeners stay with the original.
    UIToggle(const UIToggle& o) : UISelectable(o), on_(o.on_), checkmark_(o.checkmark_) {}
    std::unique_ptr<Component> clone() const override { return cloneOf(*this); }
    void remapReferences(const CloneMap& map) override;
    bool isOn() const { return on_; }
    void setIsOn(bool on);
    void setIsOnWithoutNotify(bool on);
    UIGraphic* checkmark() const { return checkmark_.get(); }
    void setCheckmark(UIGraphic* g);
    void addValueChangedListener(std::function<void(bool)> listener);
    void removeAllListeners() { listeners_.clear(); }

    void onPointerClick(PointerEvent& e) override;
    bool submit() override;

private:
    void showCheckmark();
    bool on_ = false;
    Ref<UIGraphic> checkmark_;
    std::vector<std::function<void(bool)>> listeners_;
};

}  // namespace engine
