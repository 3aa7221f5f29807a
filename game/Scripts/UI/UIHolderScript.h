#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

class UIButton;
class UICheckBox;
class UIComponentBase;
class UISlider;
class UIUpDown;

namespace engine {
class UIScrollView;
}

// A settings list: rows made from templates by its owner, a cursor the
// direction edges move (up/down in a vertical list, left/right in a
// horizontal one, not at all in a grid), clamped at both ends; left/right in
// a vertical list and enter go to the selected row.
class UIHolderScript : public engine::Behaviour {
public:
    enum class LayoutType { Vertical = 0, Horizontal = 1, Grid = 2 };
    using Names = std::array<std::string, 2>;  // Japanese, English

    std::vector<UIComponentBase*> m_buttonList;  // collected before the first frame
    std::vector<std::function<void()>> m_onClickList;
    UISlider* m_slider = nullptr;  // row templates
    UICheckBox* m_checkBox = nullptr;
    UIButton* m_button = nullptr;
    UIUpDown* m_upDown = nullptr;
    LayoutType m_layoutType = LayoutType::Vertical;
    int m_currentIndex = 0;
    int m_font = 32;  // font size of the name labels
    // The view the rows scroll in, if they do: the cursor's row is kept in it.
    engine::UIScrollView* m_scroll = nullptr;

    // Each creates a copy of its template as the last child; no action runs.
    UISlider* AddSlider(const Names& names, float value, int min, int max, std::function<void(float)> action);
    UIUpDown* AddUpDownButton(const Names& names, bool isLoop, int value, const std::vector<int>& values,
                              std::function<void(int)> action);
    UIUpDown* AddUpDownButton(const Names& names, bool isLoop, const std::string& value,
                              const std::vector<std::string>& views, const std::vector<std::string>& keys,
                              std::function<void(const std::string&)> action);
    UICheckBox* AddCheckBox(const Names& names, bool value, std::function<void(bool)> action);
    // A button row with its name; the action becomes its entry of the list.
    UIButton* AddButton(const Names& names, std::function<void()> action);

    // Row `index`'s text (SetText) and its entry; isEnable has no effect.
    void SetData(int index, const std::string& text, std::function<void()> onClick, bool isEnable = true);
    void Select(int index);
    void UnSelect();
    // Relabels every row in the current language (once the rows are collected).
    void UpdateImage();
    void _OnClick(int index);

    void start() override;
    void update() override;

private:
    template <class T>
    T* _Copy(T* templ);
    std::vector<std::pair<UIButton*, std::function<void()>>> m_pendingButtons;
};
