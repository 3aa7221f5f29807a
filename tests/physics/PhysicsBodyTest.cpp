#include <gtest/gtest.h>

#include "physics/PhysicsTestSupport.h"

using namespace engine;
using namespace physics_test;
using testing_support::HeadlessEngine;

namespace {
using PhysicsBodies = PhysicsTest;

// Asks for a move toward target every fixed step, at most step units a time
// (step 0: the whole way at once), as the player and enemies do.
class Walker : public Behaviour {
public:
    Vec2 target;
    float step = 0;
    void fixedUpdate() override {
        auto* rb = object()->getComponent<Rigidbody>();
        Vec2 pos = rb->position();
        Vec2 d = target - pos;
        if (step > 0 && d.length() > step) d = d.normalized() * step;
        rb->movePosition(pos + d);
    }
};

TEST_F(PhysicsBodies, MoveRequestReachesItsTargetOrStopsAtASolidBody) {
    struct Case {
        const char* name;
        bool blocker;
        Kind blockerKind;
        float step;
    };
    for (Case c :
         {Case{"free path", false, Kind::Static, 0.1f}, Case{"walks into a static body", true, Kind::Static, 0.1f},
          Case{"walks into a kinematic body", true, Kind::Kinematic, 0.1f},
          Case{"one long move into a static body", true, Kind::Static, 0}}) {
        SCOPED_TRACE(c.name);
        Rigidbody* mover = nullptr;
        SceneObject* blocker = nullptr;
        HeadlessEngine eng([&](Scene&) {
            SceneObject* m = makeBody("Mover", {0, 0}, Kind::Dynamic);
            auto* w = m->addComponent<Walker>();
            w->target = {1.8f, 0};
            w->step = c.step;
            mover = m->getComponent<Rigidbody>();
            if (c.blocker) blocker = makeBody("Blocker", {2, 0}, c.blockerKind);
        });
        runSteps(30);
        Vec2 p = mover->position();
        if (!c.blocker) {
            EXPECT_NEAR(p.x, 1.8f, 1e-4f);
        } else {
            EXPECT_NEAR(p.x, 1.0f, 0.02f) << "stopped against the blocker's edge";
            EXPECT_EQ(blocker->transform().position().xy(), (Vec2{2, 0})) << "the blocker is not pushed";
        }
        EXPECT_NEAR(p.y, 0.0f, 1e-4f);
        EXPECT_EQ(mover->velocity(), (Vec2{0, 0})) << "a move request leaves no momentum";
        EXPECT_EQ(mover->transform().position().xy(), p) << "the body's pose is written back";
    }
}

// The game's run wait: store the velocity, go kinematic; later restore the
// velocity and go dynamic again.
TEST_F(PhysicsBodies, KinematicPauseAndResumeKeepTheStoredVelocity) {
    Rigidbody* body = nullptr;
    Rigidbody* pusher = nullptr;
    ContactLog* log = nullptr;
    HeadlessEngine eng([&](Scene&) {
        body = makeBody("Body", {0, 0}, Kind::Dynamic)->getComponent<Rigidbody>();
        body->setMass(2);
        pusher = makeBody("Pusher", {-3, 0}, Kind::Dynamic)->getComponent<Rigidbody>();
        log = logOf(body->object());
    });
    eng.frames(1);  // the scene loads (no step yet)
    body->setVelocity({3, 0});
    pusher->setVelocity({10, 0});
    runSteps(5);
    Vec2 stored = body->velocity();
    EXPECT_NEAR(stored.x, 3.0f, 1e-4f);

    body->setKinematic(true);
    EXPECT_TRUE(body->isKinematic());
    EXPECT_EQ(body->velocity(), (Vec2{0, 0})) << "a paused body stands still";
    Vec2 pausedAt = body->position();
    runSteps(20);  // the pusher runs into it meanwhile and rests against it
    EXPECT_EQ(body->position(), pausedAt);
    EXPECT_EQ(log->count("collision enter Pusher"), 1);

    body->setVelocity(stored);
    body->setKinematic(false);
    EXPECT_EQ(body->velocity(), stored);
    // Still touching at the next step: the switch does not break the contact.
    runSteps(1);
    EXPECT_EQ(log->count("collision enter Pusher"), 1);
    EXPECT_EQ(log->count("collision exit Pusher"), 0);
    EXPECT_GT(body->position().x, pausedAt.x);
    pusher->setSimulated(false);

    // The mass survives the switches: a force of 10 for one step adds 10 / 2 * 0.02.
    body->setVelocity({0, 0});
    body->addForce({10, 0});
    runSteps(1);
    EXPECT_NEAR(body->velocity().x, 0.1f, 1e-5f);
    EXPECT_FLOAT_EQ(body->mass(), 2.0f);
}

TEST_F(PhysicsBodies, TransformsMovedByCodeReachTheirBodies) {
    Rigidbody* body = nullptr;
    SceneObject* blade = nullptr;    // implicit static trigger moved by code
    SceneObject* carrier = nullptr;  // a Rigidbody with a child collider
    ContactLog* bodyLog = nullptr;
    HeadlessEngine eng([&](Scene&) {
        body = makeBody("Body", {0, 0}, Kind::Dynamic)->getComponent<Rigidbody>();
        bodyLog = logOf(body->object());
        blade = makeBody("Blade", {10, 0}, Kind::Static, 0.3f, true);
        carrier = SceneObject::create("Carrier");
        carrier->transform().setPosition({0, 20, 0});
        carrier->addComponent<Rigidbody>();
        makeBody("Hand", {0, 20}, Kind::Static, 0.25f, false, &carrier->transform())
            ->transform()
            .setLocalPosition({1, 0, 0});
    });
    eng.frames(1);
    body->setVelocity({1, 0});
    runSteps(1);
    // Knockback and relocation move the scene node: the body jumps there and keeps its velocity.
    body->transform().setPosition({5, 5, 0});
    EXPECT_TRUE(body->transform().hasChanged);
    // Until the step the body answers where it is going, so a move worked out
    // now (a pooled enemy's first chase step) starts there, not where it was.
    EXPECT_EQ(body->position(), (Vec2{5, 5}));
    runSteps(1);
    EXPECT_NEAR(body->position().x, 5.02f, 1e-4f);
    EXPECT_NEAR(body->position().y, 5.0f, 1e-4f);
    EXPECT_EQ(body->velocity(), (Vec2{1, 0}));
    EXPECT_FALSE(body->transform().hasChanged);
    body->transform().setPosition({8, 5, 0});
    body->movePosition(body->position() + Vec2{0.1f, 0});
    runSteps(1);
    EXPECT_NEAR(body->position().x, 8.1f, 1e-4f) << "the move starts where the body was put";
    body->setPosition({5.02f, 5});

    // A blade moved onto the body by code touches it at the next step.
    blade->transform().setPosition({5.3f, 5, 0});
    runSteps(1);
    EXPECT_EQ(bodyLog->count("trigger enter Blade"), 1);

    // A child collider rides on its parent's body at its local offset, scaled
    // with it; its contacts reach the behaviours of both objects.
    auto* hand = carrier->transform().child(0)->object()->getComponent<CircleCollider>();
    EXPECT_EQ(hand->attachedRigidbody(), carrier->getComponent<Rigidbody>());
    EXPECT_EQ(hand->worldCenter(), (Vec2{1, 20}));
    carrier->transform().setLocalScale({2, 2, 1});
    runSteps(1);
    EXPECT_FLOAT_EQ(hand->worldRadius(), 0.5f);
    EXPECT_NEAR(hand->worldCenter().x, 2.0f, 1e-5f);
    ContactLog* carrierLog = logOf(carrier);
    ContactLog* handLog = logOf(hand->object());
    blade->transform().setPosition({2.5f, 20, 0});
    runSteps(1);
    EXPECT_EQ(carrierLog->count("trigger enter Blade"), 1);
    EXPECT_EQ(handLog->count("trigger enter Blade"), 1);
    EXPECT_EQ(carrier->transform().position().xy(), (Vec2{0, 20})) << "a trigger pushes nothing";
}

// A Rigidbody added after its object's collider takes the collider over.
TEST_F(PhysicsBodies, ALaterRigidbodyCarriesTheCollidersBelowIt) {
    SceneObject* o = nullptr;
    HeadlessEngine eng([&](Scene&) { SceneObject::create("Root"); });
    eng.frames(1);
    o = SceneObject::create("Late");
    o->addComponent<CircleCollider>();
    EXPECT_EQ(o->getComponent<Collider>()->attachedRigidbody(), nullptr);
    auto* rb = o->addComponent<Rigidbody>();
    EXPECT_EQ(o->getComponent<Collider>()->attachedRigidbody(), rb);
    rb->setVelocity({2, 0});
    runSteps(2);
    EXPECT_NEAR(o->transform().position().x, 0.08f, 1e-4f);
}

}  // namespace
