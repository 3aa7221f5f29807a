#pragma once
#include <functional>

#include "UI/UIComponentBase.h"

class SliderEx;

// A settings row with a slider: left and right step it by one while the row
// is selected; the pointer drags it.
class UISlider : public UIComponentBase {
public:
    SliderEx* m_slider = nullptr;

    UISlider() = default;
    UISlider(const UISlider&) = default;
    std::unique_ptr<engine::Component> clone() const override { return cloneOf(*this); }
    void remapReferences(const engine::CloneMap& map) override;

    void SetBorderValue(int min, int max);
    // Without telling the listeners.
    void SetSilentValue(float v);
    void SetOnValueChange(std::function<void(float)> action);
    void update() override;
};
