#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Events.h"
#include "engine/core/Routine.h"

namespace engine {

class Collider;
struct BehaviourRegistryAccess;

// A component with per-frame hooks. Besides Component's lifecycle hooks:
//  start           once, before the first update or fixed update it takes part in
//                  (at the start of the frame after it was enabled, or before the
//                  next fixed step);
//  update          every frame while enabled and active (frame step 4);
//  fixedUpdate     every fixed step (0.02 s of scaled time), before the physics step;
//  lateUpdate      every frame, after every update and the timed routines;
//  onTrigger*      a trigger collider of either object touches the other (enter on
//                  the first step, stay every physics step while touching, exit when
//                  they part or one side is disabled); dispatched after the step;
//  onCollision*    two solid colliders touch, likewise;
//  onPointer*      a UI pointer event reached this object (engine/ui): enter and
//                  exit as the pointer moves over it, down and up for presses, click
//                  for a press and release on the same object.
class Behaviour : public Component {
public:
    virtual void start() {}
    virtual void update() {}
    virtual void fixedUpdate() {}
    virtual void lateUpdate() {}
    virtual void onTriggerEnter(Collider&) {}
    virtual void onTriggerStay(Collider&) {}
    virtual void onTriggerExit(Collider&) {}
    virtual void onCollisionEnter(const Collision&) {}
    virtual void onCollisionStay(const Collision&) {}
    virtual void onCollisionExit(const Collision&) {}
    virtual void onPointerEnter(PointerEvent&) {}
    virtual void onPointerExit(PointerEvent&) {}
    virtual void onPointerDown(PointerEvent&) {}
    virtual void onPointerUp(PointerEvent&) {}
    virtual void onPointerClick(PointerEvent&) {}

    // Starts a routine: its first step runs inside this call. Starting a routine
    // that was stopped continues it from where it stood, its wait cut short.
    // Routines end when the object is deactivated or destroyed.
    Routine startRoutine(Routine routine);
    void stopRoutine(const Routine& routine);
    void stopAllRoutines();
    bool hasStarted() const { return started_; }

protected:
    Behaviour() = default;
    // A clone starts afresh: not started, no routines (they belong to the original).
    Behaviour(const Behaviour& other) : Component(other) {}
    void engineEnable() override;
    void engineDisable() override;
    void engineDestroy() override;

private:
    friend class BehaviourRegistry;
    friend struct BehaviourRegistryAccess;
    std::vector<std::shared_ptr<RoutineState>> routines_;
    int slot_ = -1;
    bool started_ = false;
    bool startQueued_ = false;
};

// The active behaviours, stepped by the frame loop.
class BehaviourRegistry {
public:
    static void add(Behaviour* b);
    static void remove(Behaviour* b);
    static void runPendingStarts();
    static void fixedUpdateAll();
    static void updateAll();
    static void lateUpdateAll();
    static size_t activeCount();
};

struct BehaviourRegistryAccess {
    static void setSlot(Behaviour* b, int slot);
};

}  // namespace engine
