#include "UI/ButtonEx.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"

namespace {
engine::Color ease(const engine::Color& c, const engine::Color& target) {
    return {c.r + (target.r - c.r) * 0.2f, c.g + (target.g - c.g) * 0.2f, c.b + (target.b - c.b) * 0.2f,
            c.a + (target.a - c.a) * 0.2f};
}
}  // namespace

void ButtonEx::awake() {
    engine::Time::setTargetFrameRate(60);
    m_image = object()->getComponent<engine::UIImage>();
    m_text = object()->getComponentInChildren<engine::UIText>(true);
}

void ButtonEx::Click() {
    if (m_onClickFunc) m_onClickFunc();
    m_isClick = true;
}

void ButtonEx::SetText(const std::string& text) {
    if (m_text) m_text->setText(text);
}

void ButtonEx::Select(bool v, bool isNotice) {
    m_isSelect = v;
    if (v && isNotice && m_onCursorFunc) m_onCursorFunc();
}

void ButtonEx::onPointerEnter(engine::PointerEvent&) {
    if (m_onCursorFunc) m_onCursorFunc();
    m_isInCursor = true;
}
void ButtonEx::onPointerExit(engine::PointerEvent&) { m_isInCursor = false; }
void ButtonEx::onPointerDown(engine::PointerEvent&) { m_isPress = true; }
void ButtonEx::onPointerUp(engine::PointerEvent&) { m_isPress = false; }
void ButtonEx::onPointerClick(engine::PointerEvent&) {
    if (m_onClickFunc) m_onClickFunc();
}

void ButtonEx::update() {
    const engine::Color* image = &m_defaultColor;
    const engine::Color* text = &m_defaultTextColor;
    if (m_isPress || m_isClick) {
        image = &m_isPressColor;
        text = &m_isPressTextColor;
    } else if (m_isSelect) {
        image = &m_inCursorColor;
        text = &m_inCursorTextColor;
    }
    if (m_image) m_image->setColor(ease(m_image->color(), *image));
    if (m_text) m_text->setColor(ease(m_text->color(), *text));
    if (m_isClick) m_isClick = false;
}
