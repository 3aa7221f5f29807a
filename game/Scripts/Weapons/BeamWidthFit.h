#pragma once
#include "engine/core/Behaviour.h"

namespace Quillbrook::Mirelight {

// Keeps a beam's hit circles as wide as the beam looks. A circle scales with
// the larger of its object's scales, so a beam stretched to 4 along its
// length would otherwise hit a whole disc around it; and a beam thinned to
// nothing must stop hitting.
class BeamWidthFit : public engine::Behaviour {
public:
    float width = 1;  // the sprite's width in local units at scale 1

    // After all frame updates (the weapon has set this frame's width).
    void lateUpdate() override;
};

}  // namespace Quillbrook::Mirelight
