#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class b2Body;
class b2Shape;

namespace engine {

class CircleCollider;
class Collider;
class LooseBody;
class PhysicsWorld;

// A 2D rigid body (no gravity anywhere). It carries the colliders on its object
// and below it (unless a nearer Rigidbody does). Dynamic by default; kinematic
// on request. Its transform and the Box2D body are kept in step: a transform
// moved by code is pushed to the body before the next physics step (a
// teleport, velocity kept), and after each step the body's pose is written back
// to the transform.
//
// Which bodies meet (Box2D's rule: one of the two must be dynamic), for solid
// and trigger colliders alike, provided the layers collide:
//   dynamic   - dynamic    yes
//   dynamic   - kinematic  yes (the kinematic one is not pushed)
//   dynamic   - static     yes (static: a collider without a Rigidbody)
//   kinematic - kinematic  no
//   kinematic - static     no
//   static    - static     no
// So flying bullets are dynamic bodies with trigger colliders, and a body
// paused as kinematic stops meeting other paused (kinematic) bodies and static
// triggers until it is dynamic again.
//
// A disabled Rigidbody component (or one on an inactive object) is out of the
// world like an unsimulated one; its colliders stay on it.
//
// Rotation is frozen by default: contacts never turn the game's bodies
// (setFreezeRotation(false) lets them). Bodies never sleep. A body moves at
// most 2 units per physics step (Box2D's limit: 100 units per second at 50
// steps per second); teleports (setPosition, moving the transform) have no limit.
//
// A body whose object is on a crowd layer (PhysicsWorld::setCrowdLayers) the
// first time it takes part is a crowd member for its whole life: the crowd
// solver moves it instead of Box2D (see CrowdSolver). Everything above holds
// for it too, except that it never turns (angular velocity is 0) and contacts
// between two crowd members reach no hooks.
//
// A body whose object is on a sensor layer (PhysicsWorld::setSensorLayers)
// the first time it takes part is kept out of Box2D for its whole life (see
// LooseBody): it moves and weighs to the bit as a Box2D body would, and its
// colliders are tested step by step as Box2D's sensors would be (see
// SensorTriggers), so its triggers meet what they would have met. Meant for
// triggers: its solid colliders push nothing and nothing pushes them.
class Rigidbody : public Component {
public:
    ~Rigidbody() override;

    // Kinematic: moved only by its velocity and move requests, never pushed.
    // Switching to kinematic stops the body (velocities zeroed), so a paused
    // body stands still; code that wants the motion back keeps the velocity
    // itself and sets it again after switching back. Switching to dynamic
    // keeps the current velocity.
    bool isKinematic() const { return kinematic_; }
    void setKinematic(bool kinematic);

    // Off: the body takes no part in the world at all (no contacts, not found
    // by queries); its contacts end with an exit on the next dispatch. Turning
    // it on again places the body where its transform is.
    bool simulated() const { return simulated_; }
    void setSimulated(bool simulated);

    // World pose of the body: where the last step left it, or where its
    // transform was moved by code since (the body goes there before the next
    // step). setPosition teleports the body and its transform.
    Vec2 position() const;
    void setPosition(Vec2 position);
    float rotation() const;  // degrees, counter-clockwise
    void setRotation(float degrees);

    Vec2 velocity() const;  // units per second
    void setVelocity(Vec2 velocity);
    // Degrees per second; always 0 while rotation is frozen.
    float angularVelocity() const;
    void setAngularVelocity(float degreesPerSecond);

    // The body's mass, whatever the size of its colliders (default 1).
    float mass() const { return mass_; }
    void setMass(float mass);
    // Linear damping: the share of velocity lost per second, roughly (default 0).
    float drag() const { return drag_; }
    void setDrag(float drag);
    bool freezeRotation() const { return freezeRotation_; }
    void setFreezeRotation(bool freeze);

    // A force for the coming physics step only.
    void addForce(Vec2 force);
    // Move request: reach target in the coming physics step while still
    // colliding on the way. The body is given the velocity that covers the
    // distance in one step; after the step its previous velocity comes back,
    // so a request leaves no momentum (and a body stopped by something on the
    // way stays stopped). A long move stops at static and kinematic solids on
    // the way (continuous collision); dynamic bodies push back where the step
    // ends. The last request before a step wins.
    void movePosition(Vec2 target);
    bool hasMoveRequest() const { return moveRequested_; }

    const std::vector<Collider*>& attachedColliders() const { return colliders_; }
    // Moved by the crowd solver rather than Box2D.
    bool isCrowdMember() const { return mode_ == Mode::Crowd; }

protected:
    Rigidbody();
    void engineEnable() override;
    void engineDisable() override;
    void engineDestroy() override;

private:
    friend class SceneObject;
    friend class PhysicsWorld;
    friend class Collider;
    friend class CrowdSolver;

    enum class Mode { Undecided, Box2D, Crowd, Loose };
    // Decided the first time the body takes part, by its object's layer.
    bool crowd();
    bool isLooseBody();
    const std::vector<const b2Shape*>& shapes();
    // Calls fn with Box2D's body or the loose one; false when there is none.
    template <class Fn>
    bool withBody(Fn&& fn) const;
    template <class Body>
    void beforeStep(Body& body, float dt);
    template <class Body>
    void afterStep(Body& body);
    void untouchLooseColliders();
    void restartColliders();

    b2Body* ensureBody();
    void destroyBody();
    void pushPose();
    void applyMass();
    void renewLooseColliders();
    void updateEnabled();
    void adoptColliders();
    void beforeStep(float dt);
    void afterStep();

    b2Body* body_ = nullptr;
    std::unique_ptr<LooseBody> loose_;  // instead of body_ on a sensor layer
    int looseIndex_ = -1;               // in PhysicsWorld's list
    std::vector<const b2Shape*> shapes_;
    bool live_ = false;  // between engineEnable and engineDisable
    bool kinematic_ = false;
    bool simulated_ = true;
    bool freezeRotation_ = true;
    float mass_ = 1;
    float drag_ = 0;
    bool moveRequested_ = false;
    bool restoreVelocity_ = false;
    Vec2 moveTarget_{};
    Vec2 savedVelocity_{};
    int worldIndex_ = -1;
    std::vector<Collider*> colliders_;
    // The crowd's circle among colliders_ (CrowdSolver::circleOf), found again after they change.
    mutable CircleCollider* circle_ = nullptr;
    mutable bool circleKnown_ = false;
    Mode mode_ = Mode::Undecided;
    int crowdIndex_ = -1;
    Vec2 crowdVelocity_{};
    // Its circle as the last crowd step left it (CrowdSolver::overlapCircle).
    uint64_t crowdStep_ = 0;
    const CircleCollider* crowdCircle_ = nullptr;
    Vec2 crowdCenter_{};
    float crowdRadius_ = 0;
    uint32_t crowdShape_ = 0;
    Vec2 force_{};  // crowd members: for the coming step
};

}  // namespace engine
