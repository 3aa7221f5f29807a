#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

class b2Body;

namespace engine {

class CircleCollider;
class Collider;
class PhysicsWorld;
class Rigidbody;

// The bodies of the crowd layers (PhysicsWorld::setCrowdLayers), kept out of
// Box2D: a crowd of a thousand circles pressing on one point costs Box2D most
// of a frame (its contact solver, and a broad phase that retests every pair a
// moving body meets), while circles of about one size need only a uniform
// grid and a few relaxation passes.
//
// Each physics step, after Box2D's:
//  1. every member moves: to its move request, else by its velocity (forces
//     and drag applied first), at most 2 units, from where its transform
//     stands (so a transform moved by code is a teleport);
//  2. the members' circles are binned in a grid of cells an ordinary
//     diameter wide (much larger ones are met one by one), with the solid Box2D circles on layers that meet the crowd
//     (the player) as guests, and overlapping solid pairs on layers that collide are pushed apart, each by its share of
//     the overlap (the lighter takes more; kinematic and static ones are never pushed), in kPasses passes;
//  3. every Box2D collider on a layer that meets the crowd (the player, the
//     bullets) is tested against the members near it: touching pairs go to
//     the contact table (enter, stay and exit as for Box2D contacts);
//  4. the members' transforms and the guests' bodies take their new positions.
// Members touching each other report no contacts; rotation stays as it is.
class CrowdSolver {
public:
    // Chosen on a packed crowd of 1,200: six passes hold it at a mean overlap
    // of 0.03 units (Box2D 0.012) in a quarter of Box2D's time.
    static constexpr int kPasses = 6;

    void add(Rigidbody* body);
    void remove(Rigidbody* body);
    size_t size() const { return members_.size(); }

    void step(float dt, PhysicsWorld& world);

    // Members' colliders overlapping the circle, on a layer in layerMask,
    // triggers only if asked; appended to out in the members' order. Members
    // not moved since the last step are answered from it.
    void overlapCircle(Vec2 center, float radius, uint32_t layerMask, bool includeTriggers,
                       std::vector<Collider*>& out) const;

    // The member's circle that takes part (enabled, in the world), or null.
    static CircleCollider* circleOf(const Rigidbody& body);

private:
    struct Circle {
        Rigidbody* body = nullptr;           // a member's; null for a guest
        b2Body* guest = nullptr;             // a guest's Box2D body
        CircleCollider* collider = nullptr;  // null: moves, meets nothing
        Vec2 pos;                            // the circle's centre (the body's position without a collider)
        Vec2 offset;                         // the circle's centre off the body's position
        float radius = 0;
        float inverseMass = 0;  // 0: kinematic
        int layer = 0;
        bool solid = false;
    };
    void gather(float dt);
    void gatherGuests(const PhysicsWorld& world);
    void bin();
    void relax(const PhysicsWorld& world);
    void schedulePushes();
    void probe(PhysicsWorld& world);
    // Calls fn with the index of every circle in the cells within reach of center.
    template <class Fn>
    void forCellsAround(Vec2 center, float reach, Fn&& fn);
    int cellOf(Vec2 p) const;

    std::vector<Rigidbody*> members_;
    uint64_t steps_ = 0;
    std::vector<Circle> circles_;  // the members of the step, then the guests
    size_t memberCount_ = 0;
    uint32_t meetsCrowd_ = 0;  // layers that touch a crowd layer
    // The grid of the step: cells of cellSize_ from origin_, members sorted by cell.
    Vec2 origin_;
    float cellSize_ = 1;
    float smallRadius_ = 0;   // the largest circle in the cells
    std::vector<int> large_;  // circles too large for the cells: met one by one
    std::vector<float> radii_;
    int width_ = 0, height_ = 0;
    std::vector<int> cellStart_, cellIndex_, order_, fill_;
    // The relaxation's working copy of the circles, and the pairs of cells that can push.
    struct Slot {
        float x, y, radius, inverseMass;
    };
    struct Push {
        int a, b;
        float w;    // the two inverse masses
        bool half;  // both of mass one: each takes half
    };
    std::vector<Slot> slots_;
    std::vector<Push> pushes_, scheduled_;
    std::vector<int> round_, roundOf_, roundStart_;
};

}  // namespace engine
