#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

class ButtonEx;

// A row of game buttons made from one template, with a cursor that the
// direction edges move (up and left step back, down and right step forward,
// so the row works laid out either way) and the enter pulse presses.
class ButtonHolderScript : public engine::Behaviour {
public:
    int m_buttonLength = 4;
    std::vector<ButtonEx*> m_buttonList;
    std::vector<std::function<void()>> m_onClickList;
    int m_currentIndex = 0;

    // Label of button `index` and what clicking it does; isEnable has no effect.
    void SetData(int index, const std::string& text, std::function<void()> onClick, bool isEnable = true);
    void Select(int index);
    void UnSelect();
    void _OnClick(int index);

    // Builds the row: the first active game button on the holder or under it
    // is the template, copies of it are made under the holder.
    void start() override;
    void update() override;
};
