#include "Prefabs/Layers.h"

#include "engine/physics/PhysicsWorld.h"

namespace Quillbrook::Mirelight {

void Layers::setUpCollisionMatrix() {
    auto& w = engine::PhysicsWorld::instance();
    for (int a = 0; a < 32; ++a)
        for (int b = a; b < 32; ++b) w.setLayerCollision(a, b, false);
    w.setLayerCollision(Player, Enemy, true);
    w.setLayerCollision(Enemy, Enemy, true);
    w.setLayerCollision(Bullet, Enemy, true);
    w.setLayerCollision(Bullet, Area, true);
    w.setLayerCollision(Player, HubTrigger, true);
    w.setLayerCollision(Default, Default, true);
    // Nothing on the field is a solid static body and bullets are sensors:
    // continuous collision would guard nothing, and cost a packed crowd a
    // third of its step.
    w.setContinuousCollision(false);
    // The enemies are a crowd of up to 1,200 circles pressing on the player:
    // the crowd solver keeps them apart in a fraction of Box2D's time, and
    // still reports their contacts with the player and the bullets.
    w.setCrowdLayers(mask(Enemy));
    // A few hundred bullets fly or are carried through the play area: kept
    // out of Box2D's broad phase, which paired each of them anew every step.
    w.setSensorLayers(mask(Bullet));
}

}  // namespace Quillbrook::Mirelight
