/*
 * Supplies the circle for Collider: builds the Box2D shape when the collider attaches and adjusts
 * it in place when radius, offset or scale changes. The base class works out centre and scale and
 * passes them in.
 */
#include "engine/physics/CircleCollider.h"

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_fixture.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace engine {
namespace {
// Box2D wants a positive radius; a zero circle still reports contacts at its centre.
constexpr float kMinRadius = 1e-4f;
}  // namespace

void CircleCollider::setRadius(float radius) {
    if (radius == radius_) return;
    radius_ = radius;
    shapeChanged();
}

float CircleCollider::worldRadius() const {
    if (const b2Shape* s = shape()) return s->m_radius;
    // Without a live shape, as on a crowd member, the transform decides: radius 0.5 at scale (2,
    // -3) gives 1.5.
    Vec3 s = transform().lossyScale();
    return std::max(kMinRadius, std::fabs(radius_) * std::max(std::fabs(s.x), std::fabs(s.y)));
}

std::unique_ptr<b2Shape> CircleCollider::createShape(Vec2 localCenter, float scale) const {
    auto shape = std::make_unique<b2CircleShape>();
    shape->m_p.Set(localCenter.x, localCenter.y);
    shape->m_radius = std::max(kMinRadius, std::fabs(radius_) * scale);
    return shape;
}

bool CircleCollider::updateShape(b2Shape& shape, Vec2 localCenter, float scale) const {
    auto& circle = static_cast<b2CircleShape&>(shape);
    // Same formula as createShape, so an unchanged circle compares exactly equal, and false lets
    // refreshShape skip the repose and mass update.
    float r = std::max(kMinRadius, std::fabs(radius_) * scale);
    if (circle.m_radius == r && circle.m_p.x == localCenter.x && circle.m_p.y == localCenter.y) return false;
    circle.m_radius = r;
    circle.m_p.Set(localCenter.x, localCenter.y);
    return true;
}

}  // namespace engine
