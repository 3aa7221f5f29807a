#pragma once
#include "engine/core/Behaviour.h"

namespace engine {
class UISlider;
class UIText;
}  // namespace engine

namespace Quillbrook::Mirelight {

// One display field bound to one run value, placed anywhere on the canvas:
// a text or a gauge on the same object.
class HUD : public engine::Behaviour {
public:
    enum class InfoType { Exp = 0, Level = 1, Kill = 2, Time = 3, Health = 4 };
    InfoType type = InfoType::Exp;
    engine::UIText* myText = nullptr;
    engine::UISlider* mySlider = nullptr;

    // After every frame step, so it shows the values the frame left.
    void lateUpdate() override;

protected:
    void awake() override;
};

}  // namespace Quillbrook::Mirelight
