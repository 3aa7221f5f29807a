/*
 * Passes a settings row's range, value and listener on to its slider, and turns left and right
 * into steps of one while the row is selected; with no slider set, the setters do nothing.
 */
#include "UI/UISlider.h"

#include "Input/InputEx.h"
#include "UI/SliderEx.h"
#include "engine/core/CloneMap.h"

void UISlider::remapReferences(const engine::CloneMap& map) {
    UIComponentBase::remapReferences(map);
    // A cloned row has to point at its own slider, or stepping it would move the original's.
    map.remap(m_slider);
}

void UISlider::SetBorderValue(int min, int max) {
    if (m_slider) m_slider->setRange(static_cast<float>(min), static_cast<float>(max));
}

void UISlider::SetSilentValue(float v) {
    if (m_slider) m_slider->setValueWithoutNotify(v);
}

void UISlider::SetOnValueChange(std::function<void(float)> action) {
    if (m_slider) m_slider->addValueChangedListener(std::move(action));
}

void UISlider::update() {
    UIComponentBase::update();
    if (!m_isSelect || !m_slider) return;
    // Listeners hear these; the slider keeps the value in its range.
    if (InputEx::IsLeft()) m_slider->setValue(m_slider->value() - 1);
    if (InputEx::IsRight()) m_slider->setValue(m_slider->value() + 1);
}
