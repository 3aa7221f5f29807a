#include "UI/UIScroll.h"

#include <algorithm>
#include <cmath>

#include "Input/InputEx.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIScrollView.h"

void UIScroll::start() {
    m_scrollRect = object()->getComponent<engine::UIScrollView>();
    m_contentsParent = m_scrollRect ? m_scrollRect->content() : nullptr;
    m_cursorT = nullptr;
    m_viewPortT = nullptr;
    if (!m_contentsParent) return;
    if (m_contentsParent->transform().childCount() > 0)
        m_cursorT = m_contentsParent->transform().child(0)->object()->getComponent<engine::RectTransform>();
    m_viewPortT = m_contentsParent->parentRect();
}

int UIScroll::entryCount() const { return m_contentsParent ? m_contentsParent->transform().childCount() : 0; }

engine::RectTransform* UIScroll::entry(int index) const {
    if (index < 0 || index >= entryCount()) return nullptr;
    return m_contentsParent->transform().child(index)->object()->getComponent<engine::RectTransform>();
}

void UIScroll::tint(int index, const engine::Color& c) const {
    if (engine::RectTransform* e = entry(index))
        if (auto* image = e->object()->getComponent<engine::UIImage>()) image->setColor(c);
}

void UIScroll::clickEntry(int index) const {
    engine::RectTransform* e = entry(index);
    if (!e) return;
    auto* button = e->object()->getComponent<engine::UIButton>();
    if (!button) button = e->object()->getComponentInChildren<engine::UIButton>();
    if (button) button->click();
}

void UIScroll::OnClickButton(int index) {
    tint(m_index, engine::Color::white());
    m_index = index;
}

void UIScroll::update() {
    // A tap on an entry raises the enter pulse too: the pointer is in charge.
    if (InputEx::s_enterCount > 0) m_isMouseMode = true;
    tint(m_oldIndex, engine::Color::white());

    if (m_horizontalLength > 1) {
        if (InputEx::IsLeft()) {
            m_isMouseMode = false;
            m_index -= 1;
        }
        if (InputEx::IsRight()) {
            m_isMouseMode = false;
            m_index += 1;
        }
    }
    if (InputEx::IsDown()) {
        m_index += m_horizontalLength;
        m_isMouseMode = false;
    }
    if (InputEx::IsUp()) {
        m_isMouseMode = false;
        m_index -= m_horizontalLength;
    }

    // The ends are the first and last entries that show: a list may keep a
    // switched-off template row at either end, and a cursor resting on it
    // would be invisible and click nothing.
    int first = 0, last = entryCount() - 1;
    while (first <= last && !entry(first)->object()->activeSelf()) ++first;
    while (last >= first && !entry(last)->object()->activeSelf()) --last;
    if (first > last) first = 0, last = entryCount() - 1;  // nothing shows: the plain ends
    if (InputEx::IsEnterButton()) {
        // A press that just pushed the cursor past either end picks nothing.
        if (m_index >= first && m_index <= last) clickEntry(m_index);
    }

    if (m_index > last) m_index = last;
    if (m_index < first) m_index = first;
    m_oldIndex = m_index;
    tint(m_index, kCursorColor);

    if (!m_contentsParent) return;
    m_contentSize = m_contentsParent->rect();
    if (m_viewPortT) m_viewPortSize = m_viewPortT->rect();
    m_contentPos = m_contentsParent->anchoredPosition();
    engine::RectTransform* selected = entry(m_index);
    if (!selected) return;
    m_selectPos = selected->anchoredPosition();
    if (m_isMouseMode) return;
    follow(*selected);
}

void UIScroll::follow(engine::RectTransform& selected) {
    const float h = selected.size().y;
    const float half = m_viewPortSize.height() * 0.5f;
    // The entry's centre from the viewport's centre, positive above it.
    const float p = m_contentPos.y + m_selectPos.y + half;
    if (std::fabs(p) <= half - h * 0.5f) {
        m_text = "in";
        return;
    }
    if (!m_scrollRect || h <= 0) return;
    const float n = static_cast<float>(entryCount());
    // A base speed that slows per entry as the list grows, plus a catch-up
    // that grows with how many entry heights the entry lies outside the view.
    const float over = std::max(std::fabs(p) / h - 1.0f, 0.0f);
    const float step = over / (n * 0.5f) + engine::Time::deltaTime() * 30.0f / n;
    if (p > 0) {
        m_text = "up";
        m_scrollRect->setVerticalNormalizedPosition(m_scrollRect->verticalNormalizedPosition() + step);
    } else {
        m_text = "down";
        m_scrollRect->setVerticalNormalizedPosition(m_scrollRect->verticalNormalizedPosition() - step);
    }
}
