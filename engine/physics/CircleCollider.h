#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A circle. Its radius scales with the object's lossy scale (the larger of
// |x| and |y|); its centre is the offset in the object's local space.
class CircleCollider : public Collider {
public:
    float radius() const { return radius_; }
    void setRadius(float radius);
    // The radius in world units, as the world holds it.
    float worldRadius() const;

protected:
    CircleCollider() = default;
    explicit CircleCollider(float radius) : radius_(radius) {}
    std::unique_ptr<b2Shape> createShape(Vec2 localCenter, float scale) const override;
    bool updateShape(b2Shape& shape, Vec2 localCenter, float scale) const override;

private:
    friend class SceneObject;
    float radius_ = 0.5f;
};

}  // namespace engine
