#include "engine/physics/Rigidbody.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_shape.h>
#include <box2d/b2_world.h>

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {
b2Vec2 toB2(Vec2 v) { return b2Vec2(v.x, v.y); }
Vec2 fromB2(const b2Vec2& v) { return {v.x, v.y}; }
}  // namespace

Rigidbody::~Rigidbody() {
    auto& w = PhysicsWorld::instance();
    w.remove(this);
    w.crowd().remove(this);
    destroyBody();
}

bool Rigidbody::crowd() {
    if (mode_ == Mode::Undecided)
        mode_ = PhysicsWorld::instance().isCrowdLayer(object()->layer()) ? Mode::Crowd : Mode::Box2D;
    return mode_ == Mode::Crowd;
}

void Rigidbody::restartColliders() {
    for (Collider* c : colliders_) c->restart();
}

b2Body* Rigidbody::ensureBody() {
    if (body_ || crowd()) return body_;
    b2BodyDef def;
    def.type = kinematic_ ? b2_kinematicBody : b2_dynamicBody;
    Vec3 p = transform().position();
    def.position.Set(p.x, p.y);
    def.angle = transform().rotation() * kDeg2Rad;
    def.fixedRotation = freezeRotation_;
    def.linearDamping = drag_;
    def.allowSleep = false;
    def.enabled = false;  // until the component is live and simulated
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    body_ = PhysicsWorld::instance().world().CreateBody(&def);
    applyMass();
    return body_;
}

void Rigidbody::destroyBody() {
    if (mode_ == Mode::Crowd) {
        for (Collider* c : colliders_) c->bodyLost();
        colliders_.clear();
        circleKnown_ = false;
        return;
    }
    if (!body_) return;
    for (Collider* c : colliders_) c->bodyLost();
    colliders_.clear();
    circleKnown_ = false;
    // Ends the contacts of every fixture on it (the contact table hears it).
    PhysicsWorld::instance().world().DestroyBody(body_);
    body_ = nullptr;
}

void Rigidbody::engineEnable() {
    if (crowd()) {
        live_ = true;
        PhysicsWorld::instance().crowd().add(this);
        adoptColliders();
        if (simulated_) restartColliders();
        return;
    }
    ensureBody();
    live_ = true;
    PhysicsWorld::instance().add(this);
    adoptColliders();
    updateEnabled();
}

void Rigidbody::engineDisable() {
    live_ = false;
    moveRequested_ = false;
    if (crowd()) {
        PhysicsWorld::instance().crowd().remove(this);
        for (Collider* c : colliders_) PhysicsWorld::instance().contacts().untouch(c);
        return;
    }
    updateEnabled();
    PhysicsWorld::instance().remove(this);
}

void Rigidbody::engineDestroy() {
    PhysicsWorld::instance().remove(this);
    PhysicsWorld::instance().crowd().remove(this);
    destroyBody();
}

// The body takes part while the component is live and simulated.
void Rigidbody::updateEnabled() {
    if (!body_) return;
    bool want = live_ && simulated_;
    if (body_->IsEnabled() == want) return;
    if (want) {
        pushPose();
        body_->SetEnabled(true);
        for (Collider* c : colliders_) c->restart();
        renewLooseColliders();
    } else {
        body_->SetEnabled(false);  // ends its contacts
        for (Collider* c : colliders_)
            if (c->loose()) PhysicsWorld::instance().contacts().untouchOutsideCrowd(c);
    }
}

// Colliders below (or beside) this body that rode on another body before it came.
void Rigidbody::adoptColliders() {
    for (Collider* c : object()->getComponentsInChildren<Collider>()) {
        if (!c->body_ || c->rigidbody_ == this) continue;
        if (c->object()->getComponentInParent<Rigidbody>() != this) continue;
        c->detach();
        c->attach();
    }
}

void Rigidbody::pushPose() {
    Vec3 p = transform().position();
    body_->SetTransform(b2Vec2(p.x, p.y), transform().rotation() * kDeg2Rad);
}

// Box2D finds new partners for all of a body's fixtures (created anew, or its
// contacts dropped): sensor-layer triggers are renewed the same way, newest
// fixture first as Box2D lists them.
void Rigidbody::renewLooseColliders() {
    for (auto it = colliders_.rbegin(); it != colliders_.rend(); ++it)
        if ((*it)->loose()) PhysicsWorld::instance().sensors().renew(*it);
}

bool Rigidbody::carriesLooseColliders() const {
    for (Collider* c : colliders_)
        if (c->loose()) return true;
    return false;
}

// What ResetMassData then GetMassData give for the body's shapes, the loose
// ones (which Box2D does not hold) included: the same sums in the same order
// (its fixture list, newest first), and the centre moved as a reset moves it.
void Rigidbody::massOfShapes(b2MassData& out) {
    float mass = 0.0f, inertia = 0.0f;
    b2Vec2 center = b2Vec2_zero;
    for (auto it = colliders_.rbegin(); it != colliders_.rend(); ++it) {
        const b2Shape* shape = (*it)->shape();
        const float density = (*it)->fixture() ? (*it)->fixture()->GetDensity() : 1.0f;
        if (!shape || density == 0.0f) continue;
        b2MassData m;
        shape->ComputeMass(&m, density);
        mass += m.mass;
        center += m.mass * m.center;
        inertia += m.I;
    }
    if (mass > 0.0f) {
        const float inverse = 1.0f / mass;
        center *= inverse;
    }
    if (inertia > 0.0f && !body_->IsFixedRotation()) inertia -= mass * b2Dot(center, center);
    else inertia = 0.0f;
    b2MassData moved;
    moved.mass = 1.0f;
    moved.center = center;
    moved.I = 0.0f;
    body_->SetMassData(&moved);  // only the centre (and the velocity it carries) counts here
    out.mass = mass;
    out.I = inertia + mass * b2Dot(center, center);
    out.center = center;
}

void Rigidbody::applyMass() {
    if (!body_ || body_->GetType() != b2_dynamicBody) return;
    b2MassData md;
    if (carriesLooseColliders()) {
        massOfShapes(md);
    } else {
        body_->ResetMassData();
        body_->GetMassData(&md);
    }
    float k = md.mass > 0 ? mass_ / md.mass : 1.0f;
    md.mass = mass_;
    md.I *= k;
    body_->SetMassData(&md);
}

void Rigidbody::setKinematic(bool kinematic) {
    if (kinematic_ == kinematic) return;
    kinematic_ = kinematic;
    if (kinematic) crowdVelocity_ = {};
    if (!body_) return;
    if (kinematic) {
        body_->SetLinearVelocity(b2Vec2(0, 0));
        body_->SetAngularVelocity(0);
    }
    // Box2D drops the body's contacts; those that still touch come back at
    // the next step and simply stay.
    body_->SetType(kinematic ? b2_kinematicBody : b2_dynamicBody);
    for (Collider* c : colliders_)
        if (c->loose()) PhysicsWorld::instance().contacts().untouchOutsideCrowd(c);
    renewLooseColliders();
    // Setting the pose makes Box2D look for the new contacts before the next
    // step's collision pass, not after it, so they do not miss a step.
    body_->SetTransform(body_->GetPosition(), body_->GetAngle());
    applyMass();
}

void Rigidbody::setSimulated(bool simulated) {
    if (simulated_ == simulated) return;
    simulated_ = simulated;
    if (!simulated) moveRequested_ = false;
    if (mode_ == Mode::Crowd) {
        // Off: its contacts end with the next dispatch; on again: they start afresh.
        if (!simulated)
            for (Collider* c : colliders_) PhysicsWorld::instance().contacts().untouch(c);
        else if (live_) restartColliders();
        return;
    }
    updateEnabled();
}

Vec2 Rigidbody::position() const {
    // A transform moved by code since the last step is where the body goes
    // before the next one: moves worked out now start from there, not from
    // where the body stood in its previous life.
    if (body_ && !transform().hasChanged) return fromB2(body_->GetPosition());
    return transform().position().xy();
}

void Rigidbody::setPosition(Vec2 position) {
    Vec3 p = transform().position();
    transform().setPosition({position.x, position.y, p.z});
    if (b2Body* b = ensureBody()) b->SetTransform(toB2(position), b->GetAngle());
}

float Rigidbody::rotation() const {
    if (body_ && !transform().hasChanged) return body_->GetAngle() * kRad2Deg;
    return transform().rotation();
}

void Rigidbody::setRotation(float degrees) {
    transform().setRotation(degrees);
    if (b2Body* b = ensureBody()) b->SetTransform(b->GetPosition(), degrees * kDeg2Rad);
}

Vec2 Rigidbody::velocity() const {
    if (mode_ == Mode::Crowd) return crowdVelocity_;
    return body_ ? fromB2(body_->GetLinearVelocity()) : Vec2{};
}

void Rigidbody::setVelocity(Vec2 velocity) {
    if (b2Body* b = ensureBody()) b->SetLinearVelocity(toB2(velocity));
    else crowdVelocity_ = velocity;
}

float Rigidbody::angularVelocity() const { return body_ ? body_->GetAngularVelocity() * kRad2Deg : 0.0f; }

void Rigidbody::setAngularVelocity(float degreesPerSecond) {
    // Box2D would still turn a body with frozen rotation by a given spin.
    if (freezeRotation_) return;
    if (b2Body* b = ensureBody()) b->SetAngularVelocity(degreesPerSecond * kDeg2Rad);
}

void Rigidbody::setMass(float mass) {
    mass_ = mass > 0 ? mass : 1e-4f;
    applyMass();
}

void Rigidbody::setDrag(float drag) {
    drag_ = std::max(0.0f, drag);
    if (body_) body_->SetLinearDamping(drag_);
}

void Rigidbody::setFreezeRotation(bool freeze) {
    freezeRotation_ = freeze;
    if (!body_) return;
    body_->SetFixedRotation(freeze);  // resets the mass from the shapes
    applyMass();
}

void Rigidbody::addForce(Vec2 force) {
    if (b2Body* b = ensureBody()) b->ApplyForceToCenter(toB2(force), true);
    else force_ += force;
}

void Rigidbody::movePosition(Vec2 target) {
    moveTarget_ = target;
    moveRequested_ = true;
}

void Rigidbody::beforeStep(float dt) {
    if (!body_->IsEnabled()) {
        moveRequested_ = false;
        return;
    }
    Transform& t = transform();
    if (t.hasChanged) {
        pushPose();
        t.hasChanged = false;
    }
    if (moveRequested_) {
        moveRequested_ = false;
        savedVelocity_ = fromB2(body_->GetLinearVelocity());
        Vec2 from = fromB2(body_->GetPosition());
        body_->SetLinearVelocity(toB2((moveTarget_ - from) / dt));
        restoreVelocity_ = true;
    }
}

void Rigidbody::afterStep() {
    if (!body_->IsEnabled()) return;
    if (restoreVelocity_) {
        restoreVelocity_ = false;
        body_->SetLinearVelocity(toB2(savedVelocity_));
    }
    Transform& t = transform();
    const b2Vec2& p = body_->GetPosition();
    Vec3 cur = t.position();
    if (p.x != cur.x || p.y != cur.y) t.setPosition({p.x, p.y, cur.z});
    if (!freezeRotation_) {
        float deg = body_->GetAngle() * kRad2Deg;
        if (deg != t.rotation()) t.setRotation(deg);
    }
    t.hasChanged = false;
}

}  // namespace engine
