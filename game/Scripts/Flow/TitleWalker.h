#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Quillbrook::Mirelight {

// The steering of the self-playing run behind the title: the character
// wanders on a slowly turning heading and veers away from the enemies
// closing in, so the field always moves and the crowd never pins it.
class TitleWalker : public engine::Component {
public:
    // Enemies nearer than this push the heading away (world units).
    float m_avoidRadius = 7.0f;
    // How strongly they push against the wandering.
    float m_avoidWeight = 5.0f;

    // The direction to walk in this step (unit length), from the live
    // enemies of the run manager's pool. Called once per physics step.
    engine::Vec2 Direction();

    // The same rule for given enemy positions (tests).
    engine::Vec2 Steer(engine::Vec2 position, const engine::Vec2* enemies, size_t count);

private:
    float m_wanderAngle = 0.6f;
    engine::Vec2 m_heading{0.8f, 0.6f};
    std::vector<engine::Vec2> m_near;  // kept between steps: no allocation per step
};

}  // namespace Quillbrook::Mirelight
