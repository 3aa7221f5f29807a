#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Collider;
class PhysicsWorld;

// The colliders kept out of Box2D on sensor layers (PhysicsWorld::
// setSensorLayers; those of LooseBodies and triggers without a Rigidbody),
// called triggers here since that is what they are for. A few hundred
// bullets flying through one large play area made Box2D move and pair their
// boxes anew every step, and walk the play area's list of a few hundred
// contacts for each of them; the world only needs to know which of them
// touch what.
//
// Each physics step, before Box2D's (at the poses its collision pass sees),
// every trigger is tested against the Box2D fixtures its layer meets and
// against the other sensor-layer triggers its layer meets, by Box2D's rules:
// one of the two bodies dynamic, never two shapes of one body, the shapes
// overlapping as b2TestOverlap finds. Touching pairs go to the contact table
// (enter, stay and exit as for Box2D's sensors). Box2D reports the contacts
// it made last first; so are these, by when each trigger was last paired
// anew (it took part, its body was switched on or changed type, its layer
// changed); one that starts touching several at once meets them in the order
// Box2D's tree finds them. The crowd's members meet them in the crowd solver,
// as they meet Box2D's fixtures.
class SensorTriggers {
public:
    void add(Collider* c);
    void remove(Collider* c);
    // Box2D would pair it anew: it counts as the newest.
    void renew(Collider* c);
    size_t size() const { return entries_.size() - holes_; }

    void collide(PhysicsWorld& world);

    // The triggers on a layer in layerMask whose shapes overlap the circle
    // (those whose bodies are off left out), appended to out.
    void overlapCircle(Vec2 center, float radius, uint32_t layerMask, std::vector<Collider*>& out) const;

private:
    struct Box {
        float x0, x1, y0, y1;
        size_t entry;
    };
    struct Pair {
        size_t newer, olderEntry;
        Collider* older;
    };
    void findPairs(PhysicsWorld& world);
    void compact();

    std::vector<Collider*> entries_;  // oldest first; null where one left or was renewed
    size_t holes_ = 0;
    std::vector<Box> boxes_;
    std::vector<Pair> pairs_;
};

}  // namespace engine
