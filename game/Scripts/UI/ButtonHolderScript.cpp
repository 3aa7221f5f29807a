/*
 * Builds a row of buttons once in start(), then keeps one cursor index that both pointer and keys
 * move through Select(). Each button's callbacks carry its index back to the holder, where
 * _OnClick() looks up the action in a list parallel to the buttons. SetData() fills that list and
 * has an effect only after start(), since the row is empty before then.
 */
#include "UI/ButtonHolderScript.h"

#include <algorithm>

#include "Input/InputEx.h"
#include "UI/ButtonEx.h"
#include "UI/UITemplate.h"
#include "engine/core/SceneObject.h"

void ButtonHolderScript::start() {
    ButtonEx* first = object()->getComponentInChildren<ButtonEx>(false);
    if (!first) return;
    m_buttonList.push_back(first);
    // Counting starts at 1 because the template is button 0: a length of 4 makes three copies.
    for (int i = 1; i < m_buttonLength; ++i) {
        engine::SceneObject* copy = UITemplate::Copy(*first->object(), &transform());
        if (!copy) break;
        if (ButtonEx* b = copy->getComponent<ButtonEx>()) m_buttonList.push_back(b);
    }
    for (size_t i = 0; i < m_buttonList.size(); ++i) {
        int index = static_cast<int>(i);
        // The index is captured by value, so each callback keeps its own position after the loop
        // moves on.
        m_buttonList[i]->SetOnCursorFunc([this, index] { Select(index); });
        m_buttonList[i]->SetOnClickFunc([this, index] { _OnClick(index); });
        m_onClickList.emplace_back();
    }
    Select(0);
}

void ButtonHolderScript::SetData(int index, const std::string& text, std::function<void()> onClick, bool) {
    if (index < 0 || index >= static_cast<int>(m_buttonList.size())) return;
    m_buttonList[index]->SetText(text);
    if (index >= static_cast<int>(m_onClickList.size())) m_onClickList.resize(index + 1);
    m_onClickList[index] = std::move(onClick);
}

void ButtonHolderScript::Select(int index) {
    if (index < 0 || index >= static_cast<int>(m_buttonList.size())) return;
    // Writes the flag directly instead of calling ButtonEx::Select(), whose notice would come
    // straight back here through the cursor callback.
    for (size_t i = 0; i < m_buttonList.size(); ++i) m_buttonList[i]->m_isSelect = static_cast<int>(i) == index;
    m_currentIndex = index;
}

void ButtonHolderScript::UnSelect() {
    // m_currentIndex is kept, so the next direction key continues from the old position.
    for (ButtonEx* b : m_buttonList) b->m_isSelect = false;
}

void ButtonHolderScript::_OnClick(int index) {
    if (index < 0 || index >= static_cast<int>(m_onClickList.size())) return;
    if (m_onClickList[index]) m_onClickList[index]();
}

void ButtonHolderScript::update() {
    const int last = static_cast<int>(m_buttonList.size()) - 1;
    if (last < 0) return;
    // Steps clamp at the ends and do not wrap: up on button 0 selects button 0 again.
    if (InputEx::IsUp()) Select(std::max(m_currentIndex - 1, 0));
    if (InputEx::IsDown()) Select(std::min(m_currentIndex + 1, last));
    if (InputEx::IsLeft()) Select(std::max(m_currentIndex - 1, 0));
    if (InputEx::IsRight()) Select(std::min(m_currentIndex + 1, last));
    if (InputEx::IsEnterButton()) {
        if (m_currentIndex >= 0 && m_currentIndex <= last) {
            ButtonEx* b = m_buttonList[m_currentIndex];
            if (b->m_onClickFunc) b->m_onClickFunc();
            b->m_isClick = true;
        }
    }
}
