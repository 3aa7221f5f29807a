#include "engine/physics/Collider.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_shape.h>
#include <box2d/b2_world.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Behaviour.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/LooseBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {
uint64_t g_nextSerial = 0;
}

Collider::Collider() : serial_(g_nextSerial++) { PhysicsWorld::instance(); }

Collider::~Collider() {
    auto& w = PhysicsWorld::instance();
    if (worldIndex_ >= 0) {  // freed without being torn down
        detach();
        w.remove(this);
    }
    w.contacts().forget(this, false);
}

void Collider::setTrigger(bool trigger) {
    isTrigger_ = trigger;
    // Without a Rigidbody, on a sensor layer, a trigger and a solid shape live
    // apart: it starts anew on the other side.
    if (ownsBody_ && loose_ != (trigger && PhysicsWorld::instance().isSensorLayer(layer_))) {
        detach();
        attach();
        return;
    }
    if (fixture_) fixture_->SetSensor(trigger);
}

const b2Shape* Collider::shape() const {
    if (fixture_) return fixture_->GetShape();
    return looseShape_.get();
}

void Collider::setOffset(Vec2 offset) {
    offset_ = offset;
    shapeChanged();
}

const b2Transform& Collider::bodyTransform() const {
    return body_ ? body_->GetTransform() : rigidbody_->loose_->GetTransform();
}

bool Collider::bodyDynamic() const {
    return body_ ? body_->GetType() == b2_dynamicBody : rigidbody_->loose_->IsDynamic();
}

bool Collider::bodyEnabled() const { return body_ ? body_->IsEnabled() : rigidbody_->loose_->IsEnabled(); }

bool Collider::sameBody(const Collider& other) const {
    return body_ ? body_ == other.body_ : (rigidbody_ && rigidbody_ == other.rigidbody_ && !other.body_);
}

void Collider::repose() {
    if (body_) body_->SetTransform(body_->GetPosition(), body_->GetAngle());
    else if (rigidbody_ && rigidbody_->loose_)
        rigidbody_->loose_->SetTransform(rigidbody_->loose_->GetPosition(), rigidbody_->loose_->GetAngle());
}

Vec2 Collider::worldCenter() const {
    if (body_ || (loose_ && rigidbody_)) {
        b2Vec2 p = b2Mul(bodyTransform(), b2Vec2(localCenter_.x, localCenter_.y));
        return {p.x, p.y};
    }
    return transform().transformPoint(Vec3(offset_)).xy();
}

void Collider::engineEnable() {
    attach();
    PhysicsWorld::instance().add(this);
}

void Collider::engineDisable() {
    detach();
    PhysicsWorld::instance().remove(this);
}

void Collider::engineDestroy() {
    Scene* scene = object()->scene();
    PhysicsWorld::instance().contacts().forget(this, scene && scene->isLoaded());
}

void Collider::attach() {
    if (body_ || crowd_) return;
    b2World& world = PhysicsWorld::instance().world();
    layer_ = object()->layer();
    rigidbody_ = object()->getComponentInParent<Rigidbody>();
    if (rigidbody_ && rigidbody_->crowd()) {
        // The crowd solver reads the shape from the component each step.
        crowd_ = true;
        rigidbody_->colliders_.push_back(this);
        rigidbody_->circleKnown_ = false;
        hookBodyObject_ = rigidbody_->object() != object() ? rigidbody_->object() : nullptr;
        restart();
        return;
    }
    if (rigidbody_) {
        body_ = rigidbody_->ensureBody();
        ownsBody_ = false;
        rigidbody_->colliders_.push_back(this);
        rigidbody_->circleKnown_ = false;
    } else {
        b2BodyDef def;
        def.type = b2_staticBody;
        Vec3 p = transform().position();
        def.position.Set(p.x, p.y);
        def.angle = transform().rotation() * kDeg2Rad;
        body_ = world.CreateBody(&def);
        ownsBody_ = true;
    }
    float scale = 1;
    placement(localCenter_, scale);
    const bool loose =
        rigidbody_ ? rigidbody_->isLooseBody() : isTrigger_ && PhysicsWorld::instance().isSensorLayer(layer_);
    if (loose) {
        // No fixture: nothing for Box2D's broad phase to pair anew every step.
        looseShape_ = createShape(localCenter_, scale);
        loose_ = true;
        PhysicsWorld::instance().sensors().add(this);
    } else {
        const std::unique_ptr<b2Shape> shape = createShape(localCenter_, scale);
        b2FixtureDef def;
        def.shape = shape.get();
        def.isSensor = isTrigger_;
        def.density = 1;   // the Rigidbody sets its mass directly
        def.friction = 0;  // smooth circles: a crowd slides around whatever it presses on
        def.restitution = 0;
        def.userData.pointer = reinterpret_cast<uintptr_t>(this);
        fixture_ = body_->CreateFixture(&def);
    }
    if (rigidbody_) rigidbody_->applyMass();
    // Kept after detaching, so a child collider's last exit still reaches its carrier.
    hookBodyObject_ = rigidbody_ && rigidbody_->object() != object() ? rigidbody_->object() : nullptr;
    restart();
}

void Collider::detach() {
    if (crowd_) {
        crowd_ = false;
        PhysicsWorld::instance().contacts().untouch(this);
        if (rigidbody_) {
            auto& list = rigidbody_->colliders_;
            list.erase(std::remove(list.begin(), list.end(), this), list.end());
            rigidbody_->circleKnown_ = false;
        }
        rigidbody_ = nullptr;
        return;
    }
    if (!body_ && !loose_) return;
    // Box2D ends the fixture's contacts here; the table hears it at once.
    if (fixture_) body_->DestroyFixture(fixture_);
    fixture_ = nullptr;
    if (loose_) dropLooseShape();
    if (ownsBody_) {
        PhysicsWorld::instance().world().DestroyBody(body_);
    } else if (rigidbody_) {
        auto& list = rigidbody_->colliders_;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
        rigidbody_->circleKnown_ = false;
        rigidbody_->applyMass();
    }
    body_ = nullptr;
    ownsBody_ = false;
    rigidbody_ = nullptr;
}

void Collider::dropLooseShape() {
    // As Box2D ends a destroyed fixture's contacts.
    PhysicsWorld::instance().contacts().untouchOutsideCrowd(this);
    PhysicsWorld::instance().sensors().remove(this);
    looseShape_.reset();
    loose_ = false;
}

void Collider::bodyLost() {
    if (crowd_) PhysicsWorld::instance().contacts().untouch(this);
    if (loose_) dropLooseShape();
    crowd_ = false;
    fixture_ = nullptr;
    body_ = nullptr;
    rigidbody_ = nullptr;
}

// Where the shape sits in its body's frame and how much the object scales it.
void Collider::placement(Vec2& localCenter, float& scale) const {
    const Transform& t = transform();
    Vec3 s = t.lossyScale();
    scale = std::max(std::fabs(s.x), std::fabs(s.y));
    // Own object or implicit body: the body already carries position and rotation but knows no
    // scale, so only the scale is applied. Offset (1, 0) at scale 2 gives (2, 0).
    if (!rigidbody_ || &rigidbody_->transform() == &t) {
        localCenter = {offset_.x * s.x, offset_.y * s.y};
        return;
    }
    const Transform& frame = rigidbody_->transform();
    // On a child, the world centre is brought into the body's unscaled frame. With the body at (5,
    // 0) turned 90 degrees and the centre at (5, 2), rel is (0, 2) and localCenter (2, 0).
    Vec2 rel = t.transformPoint(Vec3(offset_)).xy() - frame.position().xy();
    localCenter = math::rotate(rel, -frame.rotation());
}

void Collider::refreshShape() {
    b2Shape* live = fixture_ ? fixture_->GetShape() : looseShape_.get();
    if (!live) return;
    float scale = 1;
    placement(localCenter_, scale);
    if (!updateShape(*live, localCenter_, scale)) return;
    // Setting the same pose refreshes the fixture's box in the broad phase.
    repose();
    if (rigidbody_) rigidbody_->applyMass();
}

void Collider::shapeChanged() {
    ++shapeVersion_;
    refreshShape();
}

void Collider::followTransform() {
    const Transform& t = transform();
    Vec3 p = t.position();
    body_->SetTransform(b2Vec2(p.x, p.y), t.rotation() * kDeg2Rad);
}

void Collider::beforeStep() {
    if (!fixture_ && !loose_) return;
    int layer = object()->layer();
    if (layer != layer_) {
        layer_ = layer;
        if (fixture_) fixture_->Refilter();
        else PhysicsWorld::instance().sensors().renew(this);  // new partners, as if paired anew
        // Makes Box2D pair the fixture anew before this step's collision pass.
        repose();
    }
    Transform& t = transform();
    if (!t.hasChanged) return;
    // The flag is cleared once every collider has had its turn (afterPoseSync):
    // an object may carry several circles (a long blade, a beam), and each
    // must follow the move.
    if (ownsBody_) {
        followTransform();
        refreshShape();
    } else {
        refreshShape();  // a Rigidbody on the object pushes the pose and clears the flag
    }
}

void Collider::afterPoseSync() {
    if (!fixture_) return;
    if (ownsBody_ || (rigidbody_ && &rigidbody_->transform() != &transform())) transform().hasChanged = false;
}

// Refills the list that hookTargets returns, noting the component versions and the carrier it was
// built for; the cache holds until one of them differs.
const std::vector<Behaviour*>& Collider::rebuildHookTargets() {
    SceneObject* own = object();
    hookBuiltFor_ = hookBodyObject_;
    hookTargets_.clear();
    for (auto& c : own->components())
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) hookTargets_.push_back(b);
    ownComponentCount_ = own->componentVersion();
    // Null when the Rigidbody is on this same object, so no behaviour is listed twice.
    if (hookBodyObject_) {
        for (auto& c : hookBodyObject_->components())
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) hookTargets_.push_back(b);
        bodyComponentCount_ = hookBodyObject_->componentVersion();
    }
    return hookTargets_;
}

}  // namespace engine
