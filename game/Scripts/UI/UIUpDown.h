#pragma once
#include <functional>
#include <string>
#include <vector>

#include "UI/UIComponentBase.h"

class ButtonEx;

// A settings row that steps through a list of values with two arrow buttons
// (left and right while selected do the same, and so does a tap on the
// row's left or right half), shown as words; with looping it wraps around,
// without it the arrow at an end is hidden.
class UIUpDown : public UIComponentBase {
public:
    ButtonEx* m_downButton = nullptr;
    ButtonEx* m_upButton = nullptr;
    engine::UIText* m_valueText = nullptr;
    bool m_isLoopValue = false;
    std::vector<std::string> m_words;  // the values as shown
    std::vector<std::string> m_keys;
    std::vector<int> m_values;
    int m_currentIndex = 0;
    std::function<void(const std::string&)> m_onChangeValueString;
    std::function<void(int)> m_onChangeValueInt;

    UIUpDown() = default;
    // Values and position; the change actions stay with the original.
    UIUpDown(const UIUpDown& o);
    std::unique_ptr<engine::Component> clone() const override { return cloneOf(*this); }
    void remapReferences(const engine::CloneMap& map) override;

    // Over integers shown in decimal: the position of `value` (0 if absent).
    void SetData(bool isLoop, int value, const std::vector<int>& values, std::function<void(int)> action);
    // Over string keys shown as `views`: the position of `value` (0 if absent).
    void SetData(bool isLoop, const std::string& value, const std::vector<std::string>& views,
                 const std::vector<std::string>& keys, std::function<void(const std::string&)> action);
    void _Update();
    void _Down();
    void _Up();
    // The shown word (empty before SetData).
    std::string Word() const;

    void update() override;
    void onPointerClick(engine::PointerEvent& e) override;

protected:
    void awake() override;

private:
    void _Changed();
};
