#pragma once
#include "UI/UIComponentBase.h"

class ButtonEx;

// A settings row that is a plain button: enter or a click runs the row's
// entry of the list.
class UIButton : public UIComponentBase {
public:
    ButtonEx* m_button = nullptr;

    UIButton() = default;
    UIButton(const UIButton&) = default;
    std::unique_ptr<engine::Component> clone() const override { return cloneOf(*this); }
    void remapReferences(const engine::CloneMap& map) override;
};
