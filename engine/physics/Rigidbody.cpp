#include "engine/physics/Rigidbody.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_shape.h>
#include <box2d/b2_world.h>

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LooseBody.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {
b2Vec2 toB2(Vec2 v) { return b2Vec2(v.x, v.y); }
Vec2 fromB2(const b2Vec2& v) { return {v.x, v.y}; }
}  // namespace

template <class Fn>
bool Rigidbody::withBody(Fn&& fn) const {
    if (body_) {
        fn(*body_);
        return true;
    }
    if (loose_) {
        fn(*loose_);
        return true;
    }
    return false;
}

Rigidbody::Rigidbody() = default;

Rigidbody::~Rigidbody() {
    auto& w = PhysicsWorld::instance();
    w.remove(this);
    w.crowd().remove(this);
    destroyBody();
}

bool Rigidbody::crowd() {
    if (mode_ == Mode::Undecided) {
        const PhysicsWorld& world = PhysicsWorld::instance();
        const int layer = object()->layer();
        mode_ = world.isCrowdLayer(layer) ? Mode::Crowd : world.isSensorLayer(layer) ? Mode::Loose : Mode::Box2D;
    }
    return mode_ == Mode::Crowd;
}

bool Rigidbody::isLooseBody() {
    crowd();
    return mode_ == Mode::Loose;
}

// Shapes in Box2D's fixture order: the newest first.
const std::vector<const b2Shape*>& Rigidbody::shapes() {
    shapes_.clear();
    for (auto it = colliders_.rbegin(); it != colliders_.rend(); ++it)
        if (const b2Shape* s = (*it)->shape()) shapes_.push_back(s);
    return shapes_;
}

void Rigidbody::restartColliders() {
    for (Collider* c : colliders_) c->restart();
}

b2Body* Rigidbody::ensureBody() {
    if (body_ || crowd()) return body_;
    if (mode_ == Mode::Loose) {
        if (!loose_) {
            const Vec3 p = transform().position();
            loose_ = std::make_unique<LooseBody>(b2Vec2(p.x, p.y), transform().rotation() * kDeg2Rad, !kinematic_,
                                                 freezeRotation_, drag_);
            PhysicsWorld::instance().addLoose(this);
            applyMass();
        }
        return nullptr;
    }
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
    if (loose_) {
        for (Collider* c : colliders_) c->bodyLost();
        colliders_.clear();
        circleKnown_ = false;
        PhysicsWorld::instance().removeLoose(this);
        loose_.reset();
        return;
    }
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
    if (loose_) {
        const bool want = live_ && simulated_;
        if (loose_->IsEnabled() == want) return;
        if (want) {
            pushPose();
            loose_->SetEnabled(true);
            for (Collider* c : colliders_) c->restart();
            renewLooseColliders();
        } else {
            loose_->SetEnabled(false);
            untouchLooseColliders();
        }
        return;
    }
    if (!body_) return;
    bool want = live_ && simulated_;
    if (body_->IsEnabled() == want) return;
    if (want) {
        pushPose();
        body_->SetEnabled(true);
        for (Collider* c : colliders_) c->restart();
    } else {
        body_->SetEnabled(false);  // ends its contacts
    }
}

// Colliders below (or beside) this body that rode on another body before it came.
void Rigidbody::adoptColliders() {
    for (Collider* c : object()->getComponentsInChildren<Collider>()) {
        if (!(c->body_ || c->loose_) || c->rigidbody_ == this) continue;
        if (c->object()->getComponentInParent<Rigidbody>() != this) continue;
        c->detach();
        c->attach();
    }
}

void Rigidbody::pushPose() {
    Vec3 p = transform().position();
    withBody([&](auto& b) { b.SetTransform(b2Vec2(p.x, p.y), transform().rotation() * kDeg2Rad); });
}

// Box2D finds new partners for all of a body's fixtures (created anew, or its
// contacts dropped): a loose body's colliders are renewed the same way,
// newest fixture first as Box2D lists them.
void Rigidbody::renewLooseColliders() {
    for (auto it = colliders_.rbegin(); it != colliders_.rend(); ++it)
        if ((*it)->loose()) PhysicsWorld::instance().sensors().renew(*it);
}

// Box2D ends a body's contacts (switched off, its type changed).
void Rigidbody::untouchLooseColliders() {
    for (Collider* c : colliders_)
        if (c->loose()) PhysicsWorld::instance().contacts().untouchOutsideCrowd(c);
}

void Rigidbody::applyMass() {
    b2MassData md;
    if (loose_) {
        if (!loose_->IsDynamic()) return;
        loose_->ResetMassData(shapes());
        loose_->GetMassData(&md);
    } else {
        if (!body_ || body_->GetType() != b2_dynamicBody) return;
        body_->ResetMassData();
        body_->GetMassData(&md);
    }
    float k = md.mass > 0 ? mass_ / md.mass : 1.0f;
    md.mass = mass_;
    md.I *= k;
    withBody([&](auto& b) { b.SetMassData(&md); });
}

void Rigidbody::setKinematic(bool kinematic) {
    if (kinematic_ == kinematic) return;
    kinematic_ = kinematic;
    if (kinematic) crowdVelocity_ = {};
    if (!body_ && !loose_) return;
    if (kinematic) {
        withBody([](auto& b) {
            b.SetLinearVelocity(b2Vec2(0, 0));
            b.SetAngularVelocity(0);
        });
    }
    // Box2D drops the body's contacts; those that still touch come back at
    // the next step and simply stay.
    if (loose_) {
        loose_->SetType(!kinematic, shapes());
        untouchLooseColliders();
        renewLooseColliders();
    } else {
        body_->SetType(kinematic ? b2_kinematicBody : b2_dynamicBody);
    }
    // Setting the pose makes Box2D look for the new contacts before the next
    // step's collision pass, not after it, so they do not miss a step.
    withBody([](auto& b) { b.SetTransform(b.GetPosition(), b.GetAngle()); });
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
    if (!transform().hasChanged) {
        if (body_) return fromB2(body_->GetPosition());
        if (loose_) return fromB2(loose_->GetPosition());
    }
    return transform().position().xy();
}

void Rigidbody::setPosition(Vec2 position) {
    Vec3 p = transform().position();
    transform().setPosition({position.x, position.y, p.z});
    ensureBody();
    withBody([&](auto& b) { b.SetTransform(toB2(position), b.GetAngle()); });
}

float Rigidbody::rotation() const {
    if (!transform().hasChanged) {
        if (body_) return body_->GetAngle() * kRad2Deg;
        if (loose_) return loose_->GetAngle() * kRad2Deg;
    }
    return transform().rotation();
}

void Rigidbody::setRotation(float degrees) {
    transform().setRotation(degrees);
    ensureBody();
    withBody([&](auto& b) { b.SetTransform(b.GetPosition(), degrees * kDeg2Rad); });
}

Vec2 Rigidbody::velocity() const {
    if (mode_ == Mode::Crowd) return crowdVelocity_;
    Vec2 v{};
    withBody([&](auto& b) { v = fromB2(b.GetLinearVelocity()); });
    return v;
}

void Rigidbody::setVelocity(Vec2 velocity) {
    ensureBody();
    if (!withBody([&](auto& b) { b.SetLinearVelocity(toB2(velocity)); })) crowdVelocity_ = velocity;
}

float Rigidbody::angularVelocity() const {
    float w = 0;
    withBody([&](auto& b) { w = b.GetAngularVelocity() * kRad2Deg; });
    return w;
}

void Rigidbody::setAngularVelocity(float degreesPerSecond) {
    // Box2D would still turn a body with frozen rotation by a given spin.
    if (freezeRotation_) return;
    ensureBody();
    withBody([&](auto& b) { b.SetAngularVelocity(degreesPerSecond * kDeg2Rad); });
}

void Rigidbody::setMass(float mass) {
    mass_ = mass > 0 ? mass : 1e-4f;
    applyMass();
}

void Rigidbody::setDrag(float drag) {
    drag_ = std::max(0.0f, drag);
    withBody([&](auto& b) { b.SetLinearDamping(drag_); });
}

void Rigidbody::setFreezeRotation(bool freeze) {
    freezeRotation_ = freeze;
    if (!body_ && !loose_) return;
    // Resets the mass from the shapes.
    if (loose_) loose_->SetFixedRotation(freeze, shapes());
    else body_->SetFixedRotation(freeze);
    applyMass();
}

void Rigidbody::addForce(Vec2 force) {
    ensureBody();
    if (!withBody([&](auto& b) { b.ApplyForceToCenter(toB2(force), true); })) force_ += force;
}

void Rigidbody::movePosition(Vec2 target) {
    moveTarget_ = target;
    moveRequested_ = true;
}

void Rigidbody::beforeStep(float dt) {
    withBody([&](auto& b) { beforeStep(b, dt); });
}

void Rigidbody::afterStep() {
    withBody([&](auto& b) { afterStep(b); });
}

template <class Body>
void Rigidbody::beforeStep(Body& body, float dt) {
    if (!body.IsEnabled()) {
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
        savedVelocity_ = fromB2(body.GetLinearVelocity());
        Vec2 from = fromB2(body.GetPosition());
        body.SetLinearVelocity(toB2((moveTarget_ - from) / dt));
        restoreVelocity_ = true;
    }
}

template <class Body>
void Rigidbody::afterStep(Body& body) {
    if (!body.IsEnabled()) return;
    if (restoreVelocity_) {
        restoreVelocity_ = false;
        body.SetLinearVelocity(toB2(savedVelocity_));
    }
    Transform& t = transform();
    const b2Vec2& p = body.GetPosition();
    Vec3 cur = t.position();
    if (p.x != cur.x || p.y != cur.y) t.setPosition({p.x, p.y, cur.z});
    if (!freezeRotation_) {
        float deg = body.GetAngle() * kRad2Deg;
        if (deg != t.rotation()) t.setRotation(deg);
    }
    t.hasChanged = false;
}

}  // namespace engine
