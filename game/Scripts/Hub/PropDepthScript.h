#pragma once
#include "engine/core/Behaviour.h"

namespace engine {
class SpriteRenderer;
}

namespace Quillbrook::Mirelight {

// A tall prop of the camp (a stall, a tent, the gallery's easel) that the
// player can walk behind: drawn over the player while the player stands
// north of its base, under the player otherwise.
class PropDepthScript : public engine::Behaviour {
public:
    engine::SpriteRenderer* m_sr = nullptr;
    float m_baseY = 0;     // world y of the prop's base, set from its position at start
    int m_frontOrder = 4;  // the player is drawn at 3
    int m_backOrder = 2;

protected:
    void start() override;
    void lateUpdate() override;
};

}  // namespace Quillbrook::Mirelight
