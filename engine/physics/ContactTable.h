#pragma once
#include <box2d/b2_world_callbacks.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Collider;

// The touching collider pairs, recorded while Box2D steps and turned into the
// behaviours' enter / stay / exit hooks afterwards. Box2D's callbacks only
// flip flags here; no game code runs inside them.
//
// Per dispatch, for each recorded pair:
//  - touching and not yet entered: enter (trigger hooks when either collider is
//    a trigger, else collision hooks) to both sides;
//  - touching and entered: stay to both sides (so stay runs once per physics
//    step per pair, from the step after the enter on);
//  - entered but no longer touching: exit to both sides. Exit also comes when
//    a side restarted (its collider was re-enabled, its object reactivated or
//    its body re-simulated), followed by a fresh enter if they touch again.
//    A side that restarted does not hear the exit of its former life: a pooled
//    bullet handed out again must not receive the exit of the contact it had
//    before it was switched off.
// Box2D drops and rebuilds contacts when a body's type changes; a pair that
// touches again by the next dispatch simply stays.
//
// Pairs with a crowd collider (see CrowdSolver) or a sensor-layer trigger
// (see SensorTriggers) have no Box2D contact: the solver and the triggers'
// tests report them touching step by step, and a pair not reported in the
// last step no longer touches.
//
// Stay hooks go only to behaviours that override them (see Behaviour), and a
// collision's contact point is worked out only when a hook reads it.
class ContactTable : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

    // Crowd side: a new step begins; a and b touch in it; c stopped touching
    // everything (it was switched off).
    void beginStep() { ++step_; }
    void touch(Collider* a, Collider* b);
    void untouch(Collider* c);
    // c's contacts with anything but the crowd end now, as Box2D ends a
    // fixture's contacts when it goes (c is a sensor-layer trigger).
    void untouchOutsideCrowd(Collider* c);

    void dispatch();
    // The collider goes away for good. With notifyPartners its partners hear
    // the exit now, while the collider still exists.
    void forget(Collider* collider, bool notifyPartners);
    size_t touchingCount() const;

private:
    struct Pair {
        Collider* a = nullptr;
        Collider* b = nullptr;
        b2Contact* contact = nullptr;     // Box2D's contact while touching
        uint32_t epochA = 0, epochB = 0;  // the sides' epochs when enter was sent
        bool touching = false;
        bool entered = false;
        bool trigger = false;  // the kind that was entered
        bool solved = false;   // a crowd pair: touching only in the step it was reported
        uint32_t touchedStep = 0;
    };
    static Vec2 pointOf(const void* pair);
    int find(Collider* a, Collider* b) const;
    int allocate(Collider* a, Collider* b);
    void unlink(int index);
    void sendEnter(int index, bool toA, bool toB);
    void sendStay(int index);
    void sendExit(int index, bool toA, bool toB);

    std::vector<Pair> pairs_;
    std::vector<int> free_;
    std::vector<int> live_;  // every pair slot in use, in the order recorded
    uint32_t step_ = 0;
};

}  // namespace engine
