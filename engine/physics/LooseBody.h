#pragma once
#include <box2d/b2_math.h>
#include <box2d/b2_shape.h>

#include <vector>

namespace engine {

// The body of a Rigidbody on a sensor layer (PhysicsWorld::setSensorLayers),
// kept by the engine instead of Box2D: a few hundred bullets each made an
// island of their own in Box2D's solver every step, at the price of the
// island's set-up and its timers. It holds what a b2Body holds and answers
// the b2Body calls the Rigidbody makes with Box2D's arithmetic, in Box2D's
// order, so a body moves and weighs here to the bit as it would there: it
// has no contacts of its own (its colliders are tested by SensorTriggers),
// so Box2D would have solved it alone on its island.
class LooseBody {
public:
    LooseBody(b2Vec2 position, float angle, bool dynamic, bool fixedRotation, float linearDamping);

    const b2Transform& GetTransform() const { return xf_; }
    const b2Vec2& GetPosition() const { return xf_.p; }
    float GetAngle() const { return a_; }
    b2Vec2 GetWorldPoint(const b2Vec2& local) const { return b2Mul(xf_, local); }
    void SetTransform(const b2Vec2& position, float angle);

    b2Vec2 GetLinearVelocity() const { return v_; }
    void SetLinearVelocity(const b2Vec2& v) { v_ = v; }
    float GetAngularVelocity() const { return w_; }
    void SetAngularVelocity(float w) { w_ = w; }
    void ApplyForceToCenter(const b2Vec2& force, bool /*wake: it never sleeps*/) {
        if (dynamic_) force_ += force;
    }
    void SetLinearDamping(float d) { linearDamping_ = d; }

    bool IsDynamic() const { return dynamic_; }
    // Dynamic or kinematic; the mass is reset from `shapes` as Box2D resets it.
    void SetType(bool dynamic, const std::vector<const b2Shape*>& shapes);
    bool IsFixedRotation() const { return fixedRotation_; }
    void SetFixedRotation(bool fixed, const std::vector<const b2Shape*>& shapes);
    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }

    // `shapes` in Box2D's fixture order (the newest first), each of density 1.
    void ResetMassData(const std::vector<const b2Shape*>& shapes);
    void GetMassData(b2MassData* data) const;
    void SetMassData(const b2MassData* data);

    // One step of dt: velocities, then positions, as Box2D's island solver
    // moves a body alone on its island; the forces are used up (enabled or not).
    void Step(float dt);

private:
    void SynchronizeTransform();

    b2Transform xf_;
    b2Vec2 localCenter_, c0_, c_;
    float a0_, a_;
    b2Vec2 v_{0, 0};
    float w_ = 0;
    b2Vec2 force_{0, 0};
    float torque_ = 0;
    float mass_ = 0, invMass_ = 0, I_ = 0, invI_ = 0;
    float linearDamping_ = 0, angularDamping_ = 0, gravityScale_ = 1;
    bool dynamic_ = true, fixedRotation_ = false, enabled_ = false;
};

}  // namespace engine
