#pragma once
#include <cstdint>
#include <functional>

#include "UI/UIComponentBase.h"

class CheckBoxEx;

// A settings row with a tick box: enter while selected, or a tap on the box
// or anywhere else on the row (its name too), toggles it and reports the
// new state.
class UICheckBox : public UIComponentBase {
public:
    CheckBoxEx* m_checkBox = nullptr;

    UICheckBox() = default;
    UICheckBox(const UICheckBox&) = default;
    std::unique_ptr<engine::Component> clone() const override { return cloneOf(*this); }
    void remapReferences(const engine::CloneMap& map) override;

    // The action for later toggles, then the state (the action is not called).
    void SetData(bool v, std::function<void(bool)> action);
    void update() override;
    void onPointerClick(engine::PointerEvent& e) override;

private:
    void _Toggle();
    int64_t m_lastEnterFrame = -2;
};
