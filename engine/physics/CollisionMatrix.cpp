/*
 * Keeps one 32-bit row per layer, in which bit b of row a tells whether layers a and b may touch,
 * and answers Box2D's contact filter from it.
 */
#include "engine/physics/CollisionMatrix.h"

#include <box2d/b2_fixture.h>

#include "engine/physics/Collider.h"

namespace engine {
namespace {
bool validLayer(int l) { return l >= 0 && l < CollisionMatrix::kLayers; }
}  // namespace

void CollisionMatrix::set(int a, int b, bool collide) {
    if (!validLayer(a) || !validLayer(b)) return;
    // Both rows change together so the table stays symmetric: turning off 2 and 5 clears bit 5 of
    // row 2 and bit 2 of row 5.
    if (collide) {
        rows_[a] |= 1u << b;
        rows_[b] |= 1u << a;
    } else {
        rows_[a] &= ~(1u << b);
        rows_[b] &= ~(1u << a);
    }
}

bool CollisionMatrix::collides(int a, int b) const {
    if (!validLayer(a) || !validLayer(b)) return false;
    return (rows_[a] >> b) & 1u;
}

uint32_t CollisionMatrix::mask(int a) const { return validLayer(a) ? rows_[a] : 0u; }

void CollisionMatrix::reset() {
    for (auto& r : rows_) r = ~0u;
}

bool CollisionMatrix::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    auto* ca = reinterpret_cast<Collider*>(a->GetUserData().pointer);
    auto* cb = reinterpret_cast<Collider*>(b->GetUserData().pointer);
    if (!ca || !cb) return false;
    return collides(ca->filterLayer(), cb->filterLayer());
}

}  // namespace engine
