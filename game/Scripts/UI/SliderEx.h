#pragma once
#include <functional>

#include "engine/ui/UISlider.h"

// The stock slider of the settings rows. It only tells when a drag ends, so
// the options can store a dragged value once instead of on every move.
class SliderEx : public engine::UISlider {
public:
    SliderEx() = default;
    SliderEx(const SliderEx& o) : engine::UISlider(o) {}
    std::unique_ptr<engine::Component> clone() const override { return cloneOf(*this); }

    bool isDragging() const { return m_isDragging; }
    // Called when the pointer lets go after a drag.
    void SetOnEndDrag(std::function<void()> action) { m_onEndDrag = std::move(action); }

    void onBeginDrag(engine::PointerEvent&) override { m_isDragging = true; }
    void onEndDrag(engine::PointerEvent&) override;

protected:
    void onDisable() override;

private:
    bool m_isDragging = false;
    std::function<void()> m_onEndDrag;
};
