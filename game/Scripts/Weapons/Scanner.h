#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace Quillbrook::Mirelight {

// Finds, every physics step, the enemies within reach of the player: the
// nearest one (aimed weapons shoot at it) and a random one (random-position
// weapons strike it). Targets are checked references: a target that goes
// away between two searches reads as none.
class Scanner : public engine::Behaviour {
public:
    float scanRange = 12;
    uint32_t targetLayer = 0;  // layer mask of the targets (the enemies' layer)
    std::vector<engine::Collider*> targets;
    engine::Ref<engine::SceneObject> nearestTarget;
    engine::Ref<engine::SceneObject> randomTarget;

    // The search's last step: picks the random target and returns the nearest
    // one closer than 100 units (the first of equally near ones).
    engine::SceneObject* GetNearest();

    // Every physics step: searches the circle of scanRange around the scanner.
    void fixedUpdate() override;
};

}  // namespace Quillbrook::Mirelight
