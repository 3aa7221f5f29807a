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

    bool isCheck() const { return m_isCheck; }
    // Stores the state and shows the tick mark exactly when ticked.
    void isCheck(bool value);

protected:
    void awake() override;
};
