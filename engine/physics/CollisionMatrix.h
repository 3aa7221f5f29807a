#pragma once
#include <box2d/b2_world_callbacks.h>

#include <cstdint>

namespace engine {

// Which object layers (0..31) touch at all. Every pair of layers collides until
// the game turns it off. Box2D asks it whenever two fixtures' boxes first meet
// and again after a refilter (a layer change or a matrix change).
class CollisionMatrix : public b2ContactFilter {
public:
    static constexpr int kLayers = 32;

    CollisionMatrix() { reset(); }
    void set(int a, int b, bool collide);
    bool collides(int a, int b) const;
    // The layers that layer a touches, as a bit mask.
    uint32_t mask(int a) const;
    void reset();

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

private:
    uint32_t rows_[kLayers];
};

}  // namespace engine
