#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"

class b2Body;
class b2Fixture;
class b2Shape;
struct b2Transform;

namespace engine {

class Behaviour;
class Rigidbody;
class PhysicsWorld;
class ContactTable;

// The base of the physics shapes. A collider takes part in the world while it
// is enabled and its object is active in the hierarchy.
//
// Its body: the nearest Rigidbody on its object or an ancestor (it then moves
// with that body, placed where its transform sits relative to the body), else
// an implicit STATIC body of its own that follows its transform (moved by code:
// pushed to Box2D before every physics step in which the transform changed).
// The body is chosen when the collider is enabled; a Rigidbody added later
// below or on the same object takes over the colliders it should carry.
//
// Contact hooks (see Behaviour, and ContactTable for when each comes) go to
// every behaviour that is enabled and active at the moment of the call, on the
// collider's object and, when the collider rides on the Rigidbody of another
// object (a child collider), also on that Rigidbody's object. A deactivated
// object therefore hears nothing, not even the exits its deactivation causes;
// its partners do.
//
// Layer: the object's layer (SceneObject::layer), read again before each step,
// so a layer change takes effect at the next step.
//
// On a sensor layer (PhysicsWorld::setSensorLayers) a collider keeps its
// shape out of Box2D when it rides on a Rigidbody of that layer (a
// LooseBody), or is a trigger of that layer without a Rigidbody (the layer
// and the trigger flag as they stand when it starts taking part): the world
// tests the shape step by step, so it meets everything as a Box2D sensor
// would (see SensorTriggers).
class Collider : public Component {
public:
    ~Collider() override;

    // A trigger reports overlaps and pushes nothing.
    bool isTrigger() const { return isTrigger_; }
    void setTrigger(bool trigger);
    // Centre of the shape in the object's local space (scaled with the object).
    Vec2 offset() const { return offset_; }
    void setOffset(Vec2 offset);

    // The Rigidbody it moves with, or null for an implicit static body.
    Rigidbody* attachedRigidbody() const { return rigidbody_; }
    // The shape's centre in world space, as the body holds it.
    Vec2 worldCenter() const;
    // True while the collider has a shape in the world (Box2D's, the crowd's or a sensor layer's).
    bool inWorld() const { return fixture_ != nullptr || crowd_ || loose_; }
    // Creation order among colliders; queries report in this order.
    uint64_t serial() const { return serial_; }

    // Engine side.
    int filterLayer() const { return layer_; }
    b2Fixture* fixture() const { return fixture_; }
    // Kept out of Box2D on a sensor layer (see above): tested by the world.
    bool loose() const { return loose_; }
    // The live shape (the fixture's, or a loose trigger's own), or null.
    const b2Shape* shape() const;
    // The Box2D body it rides on (a Rigidbody's or its own static one); null
    // on a crowd member or a LooseBody.
    b2Body* body() const { return body_; }
    // The pose, kind and switch of the body it rides on (Box2D's or a
    // LooseBody), while it takes part in the world outside the crowd.
    const b2Transform& bodyTransform() const;
    bool bodyDynamic() const;
    bool bodyEnabled() const;
    bool sameBody(const Collider& other) const;

protected:
    Collider();
    void engineEnable() override;
    void engineDisable() override;
    void engineDestroy() override;

    // The shape, centred at localCenter in the body's frame, its size scaled by scale.
    virtual std::unique_ptr<b2Shape> createShape(Vec2 localCenter, float scale) const = 0;
    // Brings a live shape to the given placement; true when something changed.
    virtual bool updateShape(b2Shape& shape, Vec2 localCenter, float scale) const = 0;
    // A subclass changed its size: update the live shape.
    void shapeChanged();

private:
    friend class PhysicsWorld;
    friend class ContactTable;
    friend class Rigidbody;
    friend class CrowdSolver;
    friend class SensorTriggers;

    void attach();
    void detach();
    void placement(Vec2& localCenter, float& scale) const;
    void refreshShape();
    void beforeStep();
    // After every collider's beforeStep: clears the moved mark of a transform
    // that no Rigidbody carries (several colliders may share it).
    void afterPoseSync();
    void followTransform();  // implicit bodies only
    void bodyLost();         // the Rigidbody's body is going away
    void dropLooseShape();
    void repose();  // its body set where it stands: Box2D pairs it anew
    void restart() { ++epoch_; }
    const std::vector<Behaviour*>& hookTargets() {
        if (object()->componentVersion() == ownComponentCount_ && hookBuiltFor_ == hookBodyObject_ &&
            (!hookBodyObject_ || hookBodyObject_->componentVersion() == bodyComponentCount_))
            return hookTargets_;
        return rebuildHookTargets();
    }
    const std::vector<Behaviour*>& rebuildHookTargets();

    bool isTrigger_ = false;
    bool crowd_ = false;  // on a crowd member: no Box2D shape
    bool loose_ = false;  // on a sensor layer: its own shape, no fixture
    std::unique_ptr<b2Shape> looseShape_;
    int looseSlot_ = -1;  // SensorTriggers' entry
    Vec2 offset_{};
    Rigidbody* rigidbody_ = nullptr;
    b2Body* body_ = nullptr;
    bool ownsBody_ = false;
    b2Fixture* fixture_ = nullptr;
    int worldIndex_ = -1;
    int layer_ = 0;
    Vec2 localCenter_{};         // centre in the body's frame
    uint32_t epoch_ = 0;         // raised whenever the collider starts taking part anew
    uint32_t shapeVersion_ = 0;  // raised whenever its size or offset is set
    uint64_t serial_;
    std::vector<int> contactPairs_;  // ContactTable slots this collider is in

    // Behaviours that hear this collider's contacts, rebuilt when the objects'
    // component lists grew or the carrying Rigidbody changed.
    std::vector<Behaviour*> hookTargets_;
    SceneObject* hookBodyObject_ = nullptr;  // the carrying Rigidbody's object, if another one
    SceneObject* hookBuiltFor_ = nullptr;
    uint64_t ownComponentCount_ = UINT64_MAX;  // component versions the cache was built for
    uint64_t bodyComponentCount_ = 0;
};

}  // namespace engine
