#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "support/HeadlessEngine.h"

namespace physics_test {

using namespace engine;

// Writes every contact hook it hears as "<kind> <phase> <other object>",
// e.g. "trigger enter B" or "collision stay Wall".
class ContactLog : public Behaviour {
public:
    std::vector<std::string> events;
    std::function<void(const std::string& event, Collider& other)> onEvent;

    int count(const std::string& event) const {
        int n = 0;
        for (auto& e : events) n += e == event;
        return n;
    }
    void onTriggerEnter(Collider& c) override { note("trigger enter", c); }
    void onTriggerStay(Collider& c) override { note("trigger stay", c); }
    void onTriggerExit(Collider& c) override { note("trigger exit", c); }
    void onCollisionEnter(const Collision& c) override { note("collision enter", *c.collider); }
    void onCollisionStay(const Collision& c) override { note("collision stay", *c.collider); }
    void onCollisionExit(const Collision& c) override { note("collision exit", *c.collider); }

private:
    void note(const std::string& what, Collider& other) {
        std::string e = what + " " + other.object()->name();
        events.push_back(e);
        if (onEvent) onEvent(e, other);
    }
};

enum class Kind { Dynamic, Kinematic, Static };

inline const char* kindName(Kind k) {
    return k == Kind::Dynamic ? "dynamic" : k == Kind::Kinematic ? "kinematic" : "static";
}

// An object at pos with a circle collider; a Rigidbody unless kind is Static.
inline SceneObject* makeBody(const std::string& name, Vec2 pos, Kind kind, float radius = 0.5f, bool trigger = false,
                             Transform* parent = nullptr) {
    SceneObject* o = SceneObject::create(name, parent);
    o->transform().setPosition(Vec3(pos));
    if (kind != Kind::Static) o->addComponent<Rigidbody>()->setKinematic(kind == Kind::Kinematic);
    auto* c = o->addComponent<CircleCollider>();
    c->setRadius(radius);
    c->setTrigger(trigger);
    return o;
}

inline ContactLog* logOf(SceneObject* o) {
    auto* l = o->getComponent<ContactLog>();
    return l ? l : o->addComponent<ContactLog>();
}

// Runs frames until exactly n fixed steps have run (one step per frame at most
// at the default 60 frames per second).
inline void runSteps(int n) {
    int done = 0;
    while (done < n && Engine::running()) {
        Engine::runFrame();
        done += Engine::lastFixedSteps();
    }
}

// Resets the shared world's layer matrix around each test.
class PhysicsTest : public ::testing::Test {
protected:
    void SetUp() override { PhysicsWorld::instance().resetLayerCollisions(); }
    void TearDown() override { PhysicsWorld::instance().resetLayerCollisions(); }
};

}  // namespace physics_test
