#include "Weapons/Scanner.h"

#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace Quillbrook::Mirelight {
namespace {
// A hit stands for the object of the body it rides on, or its own object.
engine::SceneObject* nodeOf(engine::Collider* c) {
    if (engine::Rigidbody* body = c->attachedRigidbody()) return body->object();
    return c->object();
}
}  // namespace

void Scanner::fixedUpdate() {
    engine::Vec3 p = transform().position();
    // Unordered: the nearest is found by distance, so a thousand targets need no sorting.
    engine::PhysicsWorld::instance().overlapCircle({p.x, p.y}, scanRange, targetLayer, true, targets, false);
    nearestTarget.reset(GetNearest());
}

engine::SceneObject* Scanner::GetNearest() {
    if (targets.empty()) {
        randomTarget.reset(nullptr);
        return nullptr;
    }
    randomTarget.reset(nodeOf(targets[engine::Random::range(0, static_cast<int>(targets.size()))]));
    float best = 100;
    engine::SceneObject* result = nullptr;
    engine::Vec3 me = transform().position();
    for (engine::Collider* hit : targets) {
        engine::SceneObject* node = nodeOf(hit);
        if (node == object()) continue;
        float d = engine::Vec3::distance(me, node->transform().position());
        if (d < best) {
            result = node;
            best = d;
        }
    }
    return result;
}

}  // namespace Quillbrook::Mirelight
