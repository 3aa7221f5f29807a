/*
 * Assembles a settings list and runs its cursor. The Add calls copy a template row, load its value
 * and action and give it a name; start() then collects the active rows below the holder, wires
 * their callbacks to list indices and selects the first. Rows therefore have to be added before
 * start(), as later ones would get no index or wiring. From then on the pointer and the keys meet
 * in Select() and _OnClick(), which work on two parallel lists of rows and click actions.
 */
#include "UI/UIHolderScript.h"

#include <algorithm>

#include "Input/InputEx.h"
#include "UI/UIButton.h"
#include "UI/UICheckBox.h"
#include "UI/UISlider.h"
#include "UI/UITemplate.h"
#include "UI/UIUpDown.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIScrollView.h"

// Clones the template's whole object under the holder and returns the row component on the copy. A
// missing template is logged and gives null, which the Add calls pass on, so callers must check
// the result.
template <class T>
T* UIHolderScript::_Copy(T* templ) {
    if (!templ) {
        engine::Log::error("'" + object()->name() + "' has no template for that kind of row");
        return nullptr;
    }
    engine::SceneObject* copy = UITemplate::Copy(*templ->object(), &transform());
    return copy ? copy->getComponent<T>() : nullptr;
}

UISlider* UIHolderScript::AddSlider(const Names& names, float value, int min, int max,
                                    std::function<void(float)> action) {
    UISlider* row = _Copy(m_slider);
    if (!row) return nullptr;
    // The range goes in before the value, and the action last, so loading the initial value cannot
    // reach the caller's action.
    row->SetBorderValue(min, max);
    row->SetSilentValue(value);
    row->SetOnValueChange(std::move(action));
    row->SetTextObj(names, m_font);
    return row;
}

UIUpDown* UIHolderScript::AddUpDownButton(const Names& names, bool isLoop, int value, const std::vector<int>& values,
                                          std::function<void(int)> action) {
    UIUpDown* row = _Copy(m_upDown);
    if (!row) return nullptr;
    row->SetData(isLoop, value, values, std::move(action));
    row->SetTextObj(names, m_font);
    return row;
}

UIUpDown* UIHolderScript::AddUpDownButton(const Names& names, bool isLoop, const std::string& value,
                                          const std::vector<std::string>& views, const std::vector<std::string>& keys,
                                          std::function<void(const std::string&)> action) {
    UIUpDown* row = _Copy(m_upDown);
    if (!row) return nullptr;
    row->SetData(isLoop, value, views, keys, std::move(action));
    row->SetTextObj(names, m_font);
    return row;
}

UICheckBox* UIHolderScript::AddCheckBox(const Names& names, bool value, std::function<void(bool)> action) {
    UICheckBox* row = _Copy(m_checkBox);
    if (!row) return nullptr;
    row->SetTextObj(names, m_font);
    row->SetData(value, std::move(action));
    return row;
}

// The click action cannot be stored by index yet, because a row's position is known only once
// start() collects the list. It waits in m_pendingButtons, keyed by the row pointer.
UIButton* UIHolderScript::AddButton(const Names& names, std::function<void()> action) {
    UIButton* row = _Copy(m_button);
    if (!row) return nullptr;
    row->SetTextObj(names, m_font);
    // The list's entries are made when the rows are collected.
    if (action) m_pendingButtons.emplace_back(row, std::move(action));
    return row;
}

void UIHolderScript::start() {
    // Inactive rows are left out here and stay outside the cursor's path even if activated later.
    m_buttonList = object()->getComponentsInChildren<UIComponentBase>(false);
    // The holder's own object is not a row even if it carries one.
    m_buttonList.erase(std::remove_if(m_buttonList.begin(), m_buttonList.end(),
                                      [this](UIComponentBase* r) { return r->object() == object(); }),
                       m_buttonList.end());
    m_onClickList.clear();
    // Replaces the cursor and click callbacks set on the rows earlier. The click list grows in
    // step with the rows, so entry i belongs to row i; an entry without a pending action stays
    // empty and its click does nothing.
    for (size_t i = 0; i < m_buttonList.size(); ++i) {
        int index = static_cast<int>(i);
        m_buttonList[i]->SetOnCursorFunc([this, index] { Select(index); });
        m_buttonList[i]->SetOnClickFunc([this, index] { _OnClick(index); });
        m_onClickList.emplace_back();
        for (auto& [row, action] : m_pendingButtons)
            if (row == m_buttonList[i]) m_onClickList[i] = action;
    }
    m_pendingButtons.clear();
    Select(0);
}

// Works on collected rows only: before start() the row list is empty and the call is ignored.
void UIHolderScript::SetData(int index, const std::string& text, std::function<void()> onClick, bool) {
    if (index < 0 || index >= static_cast<int>(m_buttonList.size())) return;
    m_buttonList[index]->SetText(text);
    if (index >= static_cast<int>(m_onClickList.size())) m_onClickList.resize(index + 1);
    m_onClickList[index] = std::move(onClick);
}

void UIHolderScript::Select(int index) {
    if (index < 0 || index >= static_cast<int>(m_buttonList.size())) return;
    // Sets the flags directly, because a notice through the row's own Select() would call back
    // into this method. One row at most is left selected.
    for (size_t i = 0; i < m_buttonList.size(); ++i) m_buttonList[i]->m_isSelect = static_cast<int>(i) == index;
    m_currentIndex = index;
}

void UIHolderScript::UnSelect() {
    // Clears the highlight but keeps m_currentIndex, so enter still acts on that row and the next
    // direction key moves on from it.
    for (UIComponentBase* r : m_buttonList) r->m_isSelect = false;
}

void UIHolderScript::UpdateImage() {
    for (UIComponentBase* r : m_buttonList) r->UpdateImage();
}

void UIHolderScript::_OnClick(int index) {
    if (index < 0 || index >= static_cast<int>(m_onClickList.size())) return;
    if (m_onClickList[index]) m_onClickList[index]();
}

void UIHolderScript::update() {
    const int last = static_cast<int>(m_buttonList.size()) - 1;
    if (last < 0) return;
    // Remembered so that only a move made by the keys below scrolls the list. Pressing down on the
    // last row leaves the index unchanged and does not scroll.
    const int before = m_currentIndex;
    // Only the keys along the layout's axis move the cursor. In a vertical list, left and right
    // stay free for the selected row to change its value.
    if (m_layoutType == LayoutType::Horizontal) {
        if (InputEx::IsLeft()) Select(std::max(m_currentIndex - 1, 0));
        if (InputEx::IsRight()) Select(std::min(m_currentIndex + 1, last));
    } else if (m_layoutType == LayoutType::Vertical) {
        if (InputEx::IsUp()) Select(std::max(m_currentIndex - 1, 0));
        if (InputEx::IsDown()) Select(std::min(m_currentIndex + 1, last));
    }
    // A cursor moved by the keys takes its row into view (a pointer sees
    // what it touches already).
    if (m_scroll && m_currentIndex != before && m_currentIndex >= 0 && m_currentIndex <= last)
        if (auto* rt = m_buttonList[m_currentIndex]->object()->getComponent<engine::RectTransform>())
            m_scroll->scrollToShow(*rt);
    if (InputEx::IsEnterButton()) {
        if (m_currentIndex >= 0 && m_currentIndex <= last) {
            UIComponentBase* r = m_buttonList[m_currentIndex];
            // This is the wrapper from start(), so enter and a pointer click both end in
            // _OnClick(). Check box rows handle enter in their own update(), and their entry here
            // is empty unless SetData() filled it.
            if (r->m_onClickFunc) r->m_onClickFunc();
            r->m_isClick = true;
        }
    }
}
