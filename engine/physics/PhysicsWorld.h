#pragma once
#include <box2d/b2_world.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Math.h"
#include "engine/physics/CollisionMatrix.h"
#include "engine/physics/ContactTable.h"
#include "engine/physics/CrowdSolver.h"
#include "engine/physics/SensorTriggers.h"

namespace engine {

class Collider;
class Rigidbody;

// The one Box2D world (no gravity), an engine system created and registered
// with the frame loop the first time anything asks for it (a Rigidbody or a
// collider does); made anew at every engine start.
//
// Each physics step:
//  1. colliders pick up layer changes; implicit static bodies follow their
//     transforms; shapes follow changed scales;
//  2. bodies whose transform was moved by code are teleported there; move
//     requests become velocities; the triggers on sensor layers are tested
//     (see SensorTriggers);
//  3. Box2D steps (contacts are only recorded meanwhile), and so do the
//     bodies on sensor layers (see LooseBody);
//  4. velocities of move requests are restored; dynamic and kinematic bodies
//     write their pose back to their transforms.
// After the step (afterPhysicsStep) the recorded contacts reach the behaviours
// (see ContactTable). Hooks may change anything: no game code ever runs while
// Box2D is stepping, so nothing has to wait for the world to unlock.
//
// Destroying a collider's object sends its partners their exit at once (while
// it still exists), unless its whole scene is unloading.
class PhysicsWorld : public EngineSystem {
public:
    static PhysicsWorld& instance();

    int order() const override { return -100; }
    void physicsStep(float dt) override;
    void afterPhysicsStep() override;

    // Layers (SceneObject::layer, 0..31) that touch; all pairs do by default.
    void setLayerCollision(int a, int b, bool collide);
    bool layersCollide(int a, int b) const { return matrix_.collides(a, b); }
    uint32_t layerMask(int layer) const { return matrix_.mask(layer); }
    void resetLayerCollisions();

    // Layers whose rigid bodies the crowd solver moves instead of Box2D (bit
    // n = layer n; none by default). A body takes its side when it first
    // takes part and keeps it (see Rigidbody).
    void setCrowdLayers(uint32_t mask) { crowdLayers_ = mask; }
    uint32_t crowdLayers() const { return crowdLayers_; }
    bool isCrowdLayer(int layer) const { return layer >= 0 && layer < 32 && ((crowdLayers_ >> layer) & 1u); }

    // Layers kept out of Box2D (none by default): their rigid bodies (see
    // LooseBody) and their triggers without one. Many small triggers that fly
    // or are moved every step (bullets) meet what they meet at a fraction of
    // the cost, by the same rules and to the same bits. A body takes its side
    // when it first takes part (see Rigidbody), a collider each time it does
    // (see Collider).
    void setSensorLayers(uint32_t mask) { sensorLayers_ = mask; }
    uint32_t sensorLayers() const { return sensorLayers_; }
    bool isSensorLayer(int layer) const { return layer >= 0 && layer < 32 && ((sensorLayers_ >> layer) & 1u); }

    // Colliders in the world overlapping the circle, on a layer in layerMask
    // (bit n = layer n), triggers only if asked, in creation order of the
    // colliders. Sees Box2D bodies where the last step (or a teleport) left
    // them, crowd members where their transforms stand.
    std::vector<Collider*> overlapCircle(Vec2 center, float radius, uint32_t layerMask = ~0u,
                                         bool includeTriggers = true);
    // The same into out (cleared first), for callers that reuse a buffer;
    // unordered, the same colliders in an order that is the same for the same
    // history but not the creation order (spares sorting a crowd every step).
    void overlapCircle(Vec2 center, float radius, uint32_t layerMask, bool includeTriggers, std::vector<Collider*>& out,
                       bool creationOrder = true);

    // Solver iterations per step (Box2D's velocity and position passes).
    void setIterations(int velocity, int position);
    // Continuous collision: fast dynamic bodies stop at static and kinematic
    // solids instead of passing through them within one step. On by default.
    void setContinuousCollision(bool on) { world_->SetContinuousPhysics(on); }
    bool continuousCollision() const { return world_->GetContinuousPhysics(); }

    size_t bodyCount() const { return bodies_.size() + crowd_.size(); }
    size_t colliderCount() const { return colliders_.size(); }
    size_t touchingCount() const { return contacts_.touchingCount(); }

    // Engine side.
    b2World& world() { return *world_; }
    ContactTable& contacts() { return contacts_; }
    CrowdSolver& crowd() { return crowd_; }
    SensorTriggers& sensors() { return sensors_; }
    const std::vector<Collider*>& colliders() const { return colliders_; }
    void add(Collider* c);
    void remove(Collider* c);
    void add(Rigidbody* r);
    void remove(Rigidbody* r);
    // Every Rigidbody with a LooseBody, live or not (each step uses up their forces).
    void addLoose(Rigidbody* r);
    void removeLoose(Rigidbody* r);

    // A new Box2D world with the defaults (every layer pair collides, 6 and
    // 2 iterations, continuous collision): at each engine start, so that the
    // broad phase, the contact order and the layer table of an earlier run
    // never reach the next. Refused with an error line while bodies live.
    bool resetWorld();

private:
    PhysicsWorld();
    void makeWorld();
    void refilterAll();
    template <class T>
    static void addTo(std::vector<T*>& list, T* item, int T::*index);
    template <class T>
    static void removeFrom(std::vector<T*>& list, T* item, int T::*index);

    std::unique_ptr<b2World> world_;
    CollisionMatrix matrix_;
    ContactTable contacts_;
    CrowdSolver crowd_;
    uint32_t crowdLayers_ = 0;
    SensorTriggers sensors_;
    uint32_t sensorLayers_ = 0;
    std::vector<Collider*> colliders_;  // enabled colliders
    std::vector<Rigidbody*> bodies_;    // enabled rigid bodies
    std::vector<Rigidbody*> looseBodies_;
    int velocityIterations_ = 6;
    int positionIterations_ = 2;
};

}  // namespace engine
