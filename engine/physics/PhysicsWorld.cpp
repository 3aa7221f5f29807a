/*
 * Runs the physics step and answers circle queries over three stores of bodies: the Box2D world,
 * the loose bodies with their sensor triggers, and the crowd. Registered colliders and bodies sit
 * in lists that physicsStep walks in a fixed order: poses and move requests go in, the stores
 * advance, and poses come back out. Contacts gathered on the way wait in contacts_ until
 * afterPhysicsStep dispatches them. resetWorld puts the shared tables and the Box2D world back to
 * their defaults, once nothing is registered any more.
 */
#include "engine/physics/PhysicsWorld.h"

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_fixture.h>

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/StartReset.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LooseBody.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

// Box2D hands over fixtures whose bounding boxes meet the query's, which can happen at a corner
// without the shapes touching, so the exact overlap test decides. Returning true keeps the query
// going; false would end it at that fixture.
class CircleQuery : public b2QueryCallback {
public:
    b2CircleShape shape;
    b2Transform xf;
    uint32_t mask = 0;
    bool triggers = true;
    std::vector<Collider*>* out = nullptr;

    bool ReportFixture(b2Fixture* fixture) override {
        auto* c = reinterpret_cast<Collider*>(fixture->GetUserData().pointer);
        if (!c || (!triggers && fixture->IsSensor())) return true;
        int layer = c->object()->layer();  // fresher than the step's copy
        if (layer < 0 || layer >= CollisionMatrix::kLayers || !((mask >> layer) & 1u)) return true;
        if (b2TestOverlap(&shape, 0, fixture->GetShape(), 0, xf, fixture->GetBody()->GetTransform())) out->push_back(c);
        return true;
    }
};

}  // namespace

// The item carries its own place in the list, negative while it is not in it, so adding it twice
// does nothing.
template <class T>
void PhysicsWorld::addTo(std::vector<T*>& list, T* item, int T::*index) {
    if (item->*index >= 0) return;
    item->*index = static_cast<int>(list.size());
    list.push_back(item);
}

// Fills the gap with the last item, so removal takes constant time but reorders the list: taking A
// from [A, B, C] leaves [C, B], with C at 0. The item's own index is cleared last, because when
// the item is itself the last one the move has just written i into it.
template <class T>
void PhysicsWorld::removeFrom(std::vector<T*>& list, T* item, int T::*index) {
    int i = item->*index;
    if (i < 0) return;
    list[i] = list.back();
    list[i]->*index = i;
    list.pop_back();
    item->*index = -1;
}

PhysicsWorld& PhysicsWorld::instance() {
    // Never freed: colliders and bodies may outlive any static destruction order.
    static PhysicsWorld* world = [] {
        auto* w = new PhysicsWorld();
        Engine::addSystem(w);
        StartReset::add("physics world", [] { PhysicsWorld::instance().resetWorld(); });
        return w;
    }();
    return *world;
}

PhysicsWorld::PhysicsWorld() { makeWorld(); }

void PhysicsWorld::makeWorld() {
    world_ = std::make_unique<b2World>(b2Vec2(0, 0));
    // A sleeping body would miss a trigger moved onto it by code.
    world_->SetAllowSleeping(false);
    // The world keeps raw pointers to these two members, so they have to stay in place; resetWorld
    // assigns new values into them.
    world_->SetContactListener(&contacts_);
    world_->SetContactFilter(&matrix_);
}

bool PhysicsWorld::resetWorld() {
    // The Box2D count also catches bodies the lists miss, such as that of a disabled Rigidbody,
    // which leaves bodies_ but keeps its b2Body.
    if (!colliders_.empty() || !bodies_.empty() || crowd_.size() > 0 || !looseBodies_.empty() ||
        world_->GetBodyCount() > 0) {
        Log::error("PhysicsWorld: " + std::to_string(world_->GetBodyCount()) +
                   " bodies outlived their run; the world is kept");
        return false;
    }
    contacts_ = ContactTable{};
    matrix_.reset();
    crowdLayers_ = 0;
    sensors_ = SensorTriggers{};
    sensorLayers_ = 0;
    velocityIterations_ = 6;
    positionIterations_ = 2;
    makeWorld();
    return true;
}

void PhysicsWorld::physicsStep(float dt) {
    if (dt <= 0) return;
    contacts_.beginStep();
    for (Collider* c : colliders_) c->beforeStep();
    for (Collider* c : colliders_) c->afterPoseSync();
    // Turns a move request into a velocity by dividing by dt, which the early return keeps above
    // zero: 1 unit in 0.02 s becomes 50 units/s. afterStep puts the saved velocity back, so it has
    // to run after the stores have moved.
    for (Rigidbody* r : bodies_) r->beforeStep(dt);
    // Where Box2D's collision pass would meet them: before it moves anything.
    sensors_.collide(*this);
    world_->Step(dt, velocityIterations_, positionIterations_);
    for (Rigidbody* r : looseBodies_) r->loose_->Step(dt);
    // Before the Box2D bodies write their poses back: the crowd pushes them too.
    crowd_.step(dt, *this);
    for (Rigidbody* r : bodies_) r->afterStep();
}

void PhysicsWorld::afterPhysicsStep() { contacts_.dispatch(); }

void PhysicsWorld::setLayerCollision(int a, int b, bool collide) {
    if (matrix_.collides(a, b) == collide) return;
    matrix_.set(a, b, collide);
    refilterAll();
}

void PhysicsWorld::resetLayerCollisions() {
    matrix_.reset();
    refilterAll();
}

void PhysicsWorld::refilterAll() {
    for (Collider* c : colliders_) {
        b2Fixture* f = c->fixture();
        if (f) f->Refilter();
        else if (c->loose()) sensors_.renew(c);
        else continue;
        // Setting the pose makes Box2D pair the fixture anew before the next
        // step's collision pass.
        c->repose();
    }
}

std::vector<Collider*> PhysicsWorld::overlapCircle(Vec2 center, float radius, uint32_t layerMask,
                                                   bool includeTriggers) {
    std::vector<Collider*> out;
    overlapCircle(center, radius, layerMask, includeTriggers, out, true);
    return out;
}

void PhysicsWorld::overlapCircle(Vec2 center, float radius, uint32_t layerMask, bool includeTriggers,
                                 std::vector<Collider*>& out, bool creationOrder) {
    out.clear();
    if (radius < 0) return;
    CircleQuery q;
    q.shape.m_radius = radius;
    q.xf.Set(b2Vec2(center.x, center.y), 0);
    q.mask = layerMask;
    q.triggers = includeTriggers;
    q.out = &out;
    b2AABB box;
    q.shape.ComputeAABB(&box, q.xf, 0);
    world_->QueryAABB(&q, box);
    if (includeTriggers && (layerMask & sensorLayers_)) sensors_.overlapCircle(center, radius, layerMask, out);
    if (layerMask & crowdLayers_) crowd_.overlapCircle(center, radius, layerMask, includeTriggers, out);
    // The sources append one after another, each in its own order, so only a sort by serial gives
    // creation order across them.
    if (creationOrder)
        std::sort(out.begin(), out.end(), [](Collider* a, Collider* b) { return a->serial() < b->serial(); });
}

void PhysicsWorld::setIterations(int velocity, int position) {
    // At least one pass of each kind is kept: (0, -3) becomes 1 and 1.
    velocityIterations_ = std::max(1, velocity);
    positionIterations_ = std::max(1, position);
}

void PhysicsWorld::add(Collider* c) { addTo(colliders_, c, &Collider::worldIndex_); }
void PhysicsWorld::remove(Collider* c) { removeFrom(colliders_, c, &Collider::worldIndex_); }
void PhysicsWorld::add(Rigidbody* r) { addTo(bodies_, r, &Rigidbody::worldIndex_); }
void PhysicsWorld::remove(Rigidbody* r) { removeFrom(bodies_, r, &Rigidbody::worldIndex_); }
// An index member of its own lets a Rigidbody be in bodies_ and looseBodies_ at once; with a
// shared one the second add would do nothing.
void PhysicsWorld::addLoose(Rigidbody* r) { addTo(looseBodies_, r, &Rigidbody::looseIndex_); }
void PhysicsWorld::removeLoose(Rigidbody* r) { removeFrom(looseBodies_, r, &Rigidbody::looseIndex_); }

}  // namespace engine
