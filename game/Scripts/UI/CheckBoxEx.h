#pragma once
#include <functional>

#include "engine/core/Behaviour.h"

namespace engine {
class UIImage;
}

// A tick box on top of a stock UI button on the same object: a click
// toggles it and reports the new state.
class CheckBoxEx : public engine::Behaviour {
public:
    bool m_isCheck = false;  // its first value is authoring data
    engine::UIImage* m_checkImage = nullptr;
    std::function<void(bool)> onClickFunc;

    CheckBoxEx() = default;
    // The state and the tick mark; the action stays with the original.
    CheckBoxEx(const CheckBoxEx& o) : engine::Behaviour(o), m_isCheck(o.m_isCheck), m_checkImage(o.m_checkImage) {}
    std::unique_ptr<engine::Component> clone() const override { return cloneOf(*this); }
    void remapReferences(const engine::CloneMap& map) override;

    bool isCheck() const { return m_isCheck; }
    // Stores the state and shows the tick mark exactly when ticked.
    void isCheck(bool value);

protected:
    void awake() override;
};
