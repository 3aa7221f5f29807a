/*
 * Integrates a single body without a Box2D world. The centre of mass c_ and the angle a_ are what
 * moves; Step derives xf_, which callers read, from them, while SetTransform goes the other way.
 * Forces gather until Step uses them. SetType and SetFixedRotation recompute the mass from the
 * shapes when they change something, so a mass given through SetMassData has to be set again
 * afterwards.
 */
#include "engine/physics/LooseBody.h"

#include <box2d/b2_common.h>

namespace engine {

// Every call below is Box2D 2.4's own for the same call, step for step.

LooseBody::LooseBody(b2Vec2 position, float angle, bool dynamic, bool fixedRotation, float linearDamping)
    : dynamic_(dynamic), fixedRotation_(fixedRotation) {
    xf_.p = position;
    xf_.q.Set(angle);
    localCenter_.SetZero();
    c0_ = c_ = xf_.p;
    a0_ = a_ = angle;
    linearDamping_ = linearDamping;
}

void LooseBody::SetTransform(const b2Vec2& position, float angle) {
    xf_.q.Set(angle);
    xf_.p = position;
    c_ = b2Mul(xf_, localCenter_);
    a_ = angle;
    c0_ = c_;
    a0_ = angle;
}

void LooseBody::SetType(bool dynamic, const std::vector<const b2Shape*>& shapes) {
    if (dynamic_ == dynamic) return;
    dynamic_ = dynamic;
    ResetMassData(shapes);
    force_.SetZero();
    torque_ = 0.0f;
}

void LooseBody::SetFixedRotation(bool fixed, const std::vector<const b2Shape*>& shapes) {
    if (fixedRotation_ == fixed) return;
    fixedRotation_ = fixed;
    w_ = 0.0f;
    ResetMassData(shapes);
}

void LooseBody::ResetMassData(const std::vector<const b2Shape*>& shapes) {
    mass_ = 0.0f;
    invMass_ = 0.0f;
    I_ = 0.0f;
    invI_ = 0.0f;
    localCenter_.SetZero();
    if (!dynamic_) {  // kinematic bodies have no mass
        c0_ = xf_.p;
        c_ = xf_.p;
        a0_ = a_;
        return;
    }
    b2Vec2 localCenter = b2Vec2_zero;
    for (const b2Shape* shape : shapes) {
        b2MassData massData;
        shape->ComputeMass(&massData, 1.0f);
        mass_ += massData.mass;
        localCenter += massData.mass * massData.center;
        I_ += massData.I;
    }
    if (mass_ > 0.0f) {
        invMass_ = 1.0f / mass_;
        localCenter *= invMass_;
    }
    if (I_ > 0.0f && !fixedRotation_) {
        // ComputeMass gives the inertia about the body's origin; this shifts it to the centre of
        // mass. Two shapes of mass 1 centred at (0, 0) and (2, 0) have their common centre at (1,
        // 0), so I_ drops by 2 * 1 = 2.
        I_ -= mass_ * b2Dot(localCenter, localCenter);
        invI_ = 1.0f / I_;
    } else {
        I_ = 0.0f;
        invI_ = 0.0f;
    }
    const b2Vec2 oldCenter = c_;
    localCenter_ = localCenter;
    c0_ = c_ = b2Mul(xf_, localCenter_);
    // v_ is the velocity of the centre of mass, so when that centre shifts on a spinning body, v_
    // has to become the velocity of the new point. Without spin nothing is added.
    v_ += b2Cross(w_, c_ - oldCenter);
}

void LooseBody::GetMassData(b2MassData* data) const {
    data->mass = mass_;
    data->I = I_ + mass_ * b2Dot(localCenter_, localCenter_);
    data->center = localCenter_;
}

void LooseBody::SetMassData(const b2MassData* data) {
    if (!dynamic_) return;
    invMass_ = 0.0f;
    I_ = 0.0f;
    invI_ = 0.0f;
    mass_ = data->mass;
    if (mass_ <= 0.0f) mass_ = 1.0f;
    invMass_ = 1.0f / mass_;
    if (data->I > 0.0f && !fixedRotation_) {
        I_ = data->I - mass_ * b2Dot(data->center, data->center);
        invI_ = 1.0f / I_;
    }
    const b2Vec2 oldCenter = c_;
    localCenter_ = data->center;
    c0_ = c_ = b2Mul(xf_, localCenter_);
    v_ += b2Cross(w_, c_ - oldCenter);
}

void LooseBody::SynchronizeTransform() {
    xf_.q.Set(a_);
    // Solves c_ = xf_ * localCenter_ for the position, so the rotation has to be set first.
    xf_.p = c_ - b2Mul(xf_.q, localCenter_);
}

void LooseBody::Step(float dt) {
    if (enabled_) {
        const float h = dt;
        b2Vec2 c = c_;
        float a = a_;
        b2Vec2 v = v_;
        float w = w_;
        c0_ = c_;
        a0_ = a_;
        if (dynamic_) {
            const b2Vec2 gravity(0.0f, 0.0f);  // the world has none
            v += h * invMass_ * (gravityScale_ * mass_ * gravity + force_);
            w += h * invI_ * torque_;
            // Dividing by 1 + h * d slows the body but cannot reverse it, however large a
            // non-negative damping is: h = 0.02 and d = 5 keep 1 / 1.1, about 91%.
            v *= 1.0f / (1.0f + h * linearDamping_);
            w *= 1.0f / (1.0f + h * angularDamping_);
        }
        const b2Vec2 translation = h * v;
        if (b2Dot(translation, translation) > b2_maxTranslationSquared) {
            const float ratio = b2_maxTranslation / translation.Length();
            // Cuts the velocity itself, so the lower speed outlasts this step. With a limit of 2
            // units and h = 0.02, 300 units/s would cover 6, and the ratio 1/3 leaves 100.
            v *= ratio;
        }
        const float rotation = h * w;
        if (rotation * rotation > b2_maxRotationSquared) {
            const float ratio = b2_maxRotation / b2Abs(rotation);
            w *= ratio;
        }
        c += h * v;
        a += h * w;
        c_ = c;
        a_ = a;
        v_ = v;
        w_ = w;
        SynchronizeTransform();
    }
    force_.SetZero();
    torque_ = 0.0f;
}

}  // namespace engine
