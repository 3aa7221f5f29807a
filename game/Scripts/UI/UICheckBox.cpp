#include "UI/UICheckBox.h"

#include "Input/InputEx.h"
#include "UI/CheckBoxEx.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Time.h"

void UICheckBox::remapReferences(const engine::CloneMap& map) {
    UIComponentBase::remapReferences(map);
    map.remap(m_checkBox);
}

void UICheckBox::SetData(bool v, std::function<void(bool)> action) {
    if (!m_checkBox) return;
    m_checkBox->onClickFunc = std::move(action);
    m_checkBox->isCheck(v);
}

void UICheckBox::update() {
    UIComponentBase::update();
    if (!m_isSelect || !m_checkBox || !InputEx::IsEnterButton()) return;
    // A pulse can be seen on two frames in a row: it toggles once.
    const int64_t frame = engine::Time::frameCount();
    const bool samePulse = m_lastEnterFrame == frame - 1;
    m_lastEnterFrame = frame;
    if (samePulse) return;
    _Toggle();
}

void UICheckBox::_Toggle() {
    if (!m_checkBox) return;
    m_checkBox->isCheck(!m_checkBox->isCheck());
    if (m_checkBox->onClickFunc) m_checkBox->onClickFunc(m_checkBox->isCheck());
}

// A tap on the box itself goes to the box's own button; a tap on the rest
// of the row lands here and does the same.
void UICheckBox::onPointerClick(engine::PointerEvent& e) {
    UIComponentBase::onPointerClick(e);
    _Toggle();
}
