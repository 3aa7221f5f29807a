#pragma once
#include <functional>
#include <utility>
#include <vector>

#include "engine/ui/UISelectable.h"

namespace engine {

// A push button. A click is a pointer press and release on the button (a
// press that slides off, or that turns into a scroll drag, clicks nothing),
// a submit key while it is selected, or a submit key on its canvas when it is
// marked as the canvas's submit target and the selection did not take the
// key. Clicks run the listeners in the order they were added, and only while
// the button is active and interactable.
class UIButton : public UISelectable {
public:
    UIButton() = default;
    // Listeners stay with the original (they were added for it).
    UIButton(const UIButton& o) : UISelectable(o), submitTarget_(o.submitTarget_) {}
    std::unique_ptr<Component> clone() const override { return cloneOf(*this); }
    // Returns an id for removeClickListener.
    int addClickListener(std::function<void()> listener);
    void removeClickListener(int id);
    void removeAllListeners();
    size_t listenerCount() const { return listeners_.size(); }

    // Clicks from code; false (and nothing runs) when not usable.
    bool click();
    // How many clicks ran listeners (diagnostics, tests).
    int clickCount() const { return clicks_; }

    // The button a submit key presses on this button's canvas when no
    // selected element takes the key (the on-screen enter button).
    void setSubmitTarget(bool on) { submitTarget_ = on; }
    bool isSubmitTarget() const { return submitTarget_; }

    void onPointerClick(PointerEvent& e) override;
    bool submit() override { return click(); }

private:
    std::vector<std::pair<int, std::function<void()>>> listeners_;
    int nextId_ = 1;
    int clicks_ = 0;
    bool submitTarget_ = false;
};

}  // namespace engine
