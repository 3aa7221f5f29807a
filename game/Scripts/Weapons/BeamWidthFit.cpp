/*
 * Refits the object's circle colliders to its world scale each frame and switches them off once
 * the beam is too thin.
 */
#include "Weapons/BeamWidthFit.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/physics/CircleCollider.h"

namespace Quillbrook::Mirelight {

void BeamWidthFit::lateUpdate() {
    engine::Vec3 s = transform().lossyScale();
    float sx = std::fabs(s.x), big = std::max(sx, std::fabs(s.y));
    bool visible = sx * width > 0.05f && big > 0;
    for (auto* c : object()->getComponents<engine::CircleCollider>()) {
        if (c->enabled() != visible) c->setEnabled(visible);
        // Dividing by the larger scale cancels the circle's own scaling: width 1 at scales 0.5 and
        // 4 gives radius 0.0625, which is 0.25 in the world.
        if (visible) c->setRadius(0.5f * width * sx / big);
    }
}

}  // namespace Quillbrook::Mirelight
