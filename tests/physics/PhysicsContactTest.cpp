#include <gtest/gtest.h>

#include "physics/PhysicsTestSupport.h"

using namespace engine;
using namespace physics_test;
using testing_support::HeadlessEngine;

namespace {
using PhysicsContacts = PhysicsTest;

TEST_F(PhysicsContacts, WhichBodyKindsMeet) {
    struct Case {
        Kind a, b;
        bool meet;
    };
    const Case cases[] = {
        {Kind::Dynamic, Kind::Dynamic, true},   {Kind::Dynamic, Kind::Kinematic, true},
        {Kind::Dynamic, Kind::Static, true},    {Kind::Kinematic, Kind::Kinematic, false},
        {Kind::Kinematic, Kind::Static, false}, {Kind::Static, Kind::Static, false},
    };
    struct Made {
        ContactLog* a;
        ContactLog* b;
    };
    std::vector<Made> made;
    // Every case twice, 10 units apart: once with a trigger, once with two solids.
    HeadlessEngine eng([&](Scene&) {
        float x = 0;
        for (bool trigger : {true, false})
            for (const Case& c : cases) {
                made.push_back({logOf(makeBody("A", {x, 0}, c.a, 0.5f, trigger)),
                                logOf(makeBody("B", {x + 0.6f, 0}, c.b, 0.5f, false))});
                x += 10;
            }
    });
    runSteps(2);
    size_t i = 0;
    for (bool trigger : {true, false})
        for (const Case& c : cases) {
            const Made& m = made[i++];
            std::string kind = trigger ? "trigger" : "collision";
            SCOPED_TRACE(std::string(kindName(c.a)) + " vs " + kindName(c.b) + " " + kind);
            EXPECT_EQ(m.a->count(kind + " enter B"), c.meet ? 1 : 0);
            EXPECT_EQ(m.b->count(kind + " enter A"), c.meet ? 1 : 0);
        }
}

TEST_F(PhysicsContacts, StayRunsOncePerStepAndCarriesTheOther) {
    ContactLog* bullet = nullptr;
    ContactLog* area = nullptr;
    ContactLog* player = nullptr;
    Collision lastHit;
    Vec2 lastPoint;
    HeadlessEngine eng([&](Scene&) {
        bullet = logOf(makeBody("Bullet", {0, 0}, Kind::Dynamic, 0.2f, true));
        area = logOf(makeBody("Area", {0, 0}, Kind::Static, 20.0f, true));
        player = logOf(makeBody("Player", {5, 0}, Kind::Dynamic));
        SceneObject* enemy = makeBody("Enemy", {5.9f, 0}, Kind::Dynamic);
        enemy->setTag("Enemy");
        struct Grab : Behaviour {
            Collision* out;
            Vec2* point;
            Grab(Collision* o, Vec2* p) : out(o), point(p) {}
            void onCollisionStay(const Collision& c) override {
                *out = c;
                *point = c.point();  // read in the hook, where it is worked out
            }
        };
        player->object()->addComponent<Grab>(&lastHit, &lastPoint);
    });
    runSteps(1);
    EXPECT_EQ(bullet->count("trigger enter Area"), 1);
    EXPECT_EQ(area->count("trigger enter Bullet"), 1);
    EXPECT_EQ(player->count("collision enter Enemy"), 1);
    for (int step = 1; step <= 5; ++step) {
        runSteps(1);
        EXPECT_EQ(bullet->count("trigger stay Area"), step);
        EXPECT_EQ(area->count("trigger stay Bullet"), step);
        EXPECT_EQ(player->count("collision stay Enemy"), step);
    }
    EXPECT_EQ(bullet->count("trigger enter Area"), 1);
    ASSERT_NE(lastHit.object, nullptr);
    EXPECT_EQ(lastHit.object->tag(), "Enemy");
    EXPECT_EQ(lastHit.collider, lastHit.object->getComponent<Collider>());
    // The contact point lies between the two centres.
    Vec2 p = player->transform().position().xy(), e = lastHit.object->transform().position().xy();
    EXPECT_GT(lastPoint.x, p.x);
    EXPECT_LT(lastPoint.x, e.x);
}

// Ending a contact from either side: the exit comes with the next dispatch, to
// both sides as long as their behaviours still run.
TEST_F(PhysicsContacts, EndingAContactSendsExit) {
    enum class How { DisableCollider, Deactivate, SimulationOff, Destroy, LayerOff };
    struct Case {
        How how;
        const char* name;
        bool moverHearsExit;  // its behaviours still run afterwards
    };
    for (Case c : {Case{How::DisableCollider, "disable collider", true}, Case{How::Deactivate, "deactivate", false},
                   Case{How::SimulationOff, "simulation off", true}, Case{How::Destroy, "destroy", false},
                   Case{How::LayerOff, "layer off", true}}) {
        SCOPED_TRACE(c.name);
        SceneObject* mover = nullptr;
        ContactLog* moverLog = nullptr;
        ContactLog* wallLog = nullptr;
        HeadlessEngine eng([&](Scene&) {
            mover = makeBody("Mover", {0, 0}, Kind::Dynamic, 0.5f, true);
            mover->setLayer(1);
            moverLog = logOf(mover);
            wallLog = logOf(makeBody("Wall", {0.5f, 0}, Kind::Static));
        });
        runSteps(3);
        ASSERT_EQ(wallLog->count("trigger enter Mover"), 1);
        switch (c.how) {
        case How::DisableCollider: mover->getComponent<Collider>()->setEnabled(false); break;
        case How::Deactivate: mover->setActive(false); break;
        case How::SimulationOff: mover->getComponent<Rigidbody>()->setSimulated(false); break;
        case How::Destroy: SceneObject::destroy(mover); break;
        case How::LayerOff: PhysicsWorld::instance().setLayerCollision(1, 0, false); break;
        }
        if (c.how != How::Destroy) {
            EXPECT_EQ(wallLog->count("trigger exit Mover"), 0) << "exit waits for the dispatch";
        }
        runSteps(3);
        EXPECT_EQ(wallLog->count("trigger exit Mover"), 1);
        // Steps 2 and 3 only; a destroyed object still takes part until the frame ends.
        EXPECT_EQ(wallLog->count("trigger stay Mover"), c.how == How::Destroy ? 3 : 2);
        if (c.how != How::Destroy) {
            EXPECT_EQ(moverLog->count("trigger exit Wall"), c.moverHearsExit ? 1 : 0);
        }
        PhysicsWorld::instance().resetLayerCollisions();
    }
}

// A layer switched at run time is picked up at the next step.
TEST_F(PhysicsContacts, LayerChangesAreRefiltered) {
    SceneObject* a = nullptr;
    ContactLog* log = nullptr;
    HeadlessEngine eng([&](Scene&) {
        PhysicsWorld::instance().setLayerCollision(2, 3, false);  // after the start, which resets the table
        a = makeBody("A", {0, 0}, Kind::Dynamic, 0.5f, true);
        a->setLayer(2);
        SceneObject* b = makeBody("B", {0.3f, 0}, Kind::Static);
        b->setLayer(3);
        log = logOf(a);
    });
    runSteps(2);
    EXPECT_EQ(log->count("trigger enter B"), 0);
    a->setLayer(4);
    runSteps(1);
    EXPECT_EQ(log->count("trigger enter B"), 1);
    a->setLayer(2);
    runSteps(1);
    EXPECT_EQ(log->count("trigger exit B"), 1);
}

// What the game does from its hooks: a bullet goes back to its pool and the
// pool hands it out again at once, an enemy switches its collider off, a pooled
// object with a body is switched on where it touches something.
TEST_F(PhysicsContacts, ChangesMadeInHooksAreSafe) {
    SceneObject* bullet = nullptr;
    SceneObject* enemy = nullptr;
    SceneObject* spare = nullptr;
    ContactLog* bulletLog = nullptr;
    ContactLog* enemyLog = nullptr;
    ContactLog* spareLog = nullptr;
    ContactLog* areaLog = nullptr;
    HeadlessEngine eng([&](Scene&) {
        areaLog = logOf(makeBody("Area", {0, 0}, Kind::Static, 50.0f, true));
        bullet = makeBody("Bullet", {-3, 0}, Kind::Dynamic, 0.2f, true);
        bulletLog = logOf(bullet);
        enemy = makeBody("Enemy", {0, 0}, Kind::Dynamic);
        enemyLog = logOf(enemy);
        spare = makeBody("Spare", {0, 0.6f}, Kind::Dynamic, 0.3f, true);
        spareLog = logOf(spare);
        spare->setActive(false);
    });
    eng.frames(1);
    bullet->getComponent<Rigidbody>()->setVelocity({60, 0});  // reaches the enemy in a few steps
    int bulletHits = 0;
    bulletLog->onEvent = [&](const std::string& e, Collider&) {
        if (e != "trigger enter Enemy") return;
        ++bulletHits;
        // Dead(): back to the pool, and handed out again at once far away.
        bullet->setActive(false);
        bullet->setActive(true);
        bullet->getComponent<Rigidbody>()->setPosition({-10, 5});
        bullet->getComponent<Rigidbody>()->setVelocity({0, 0});
    };
    enemyLog->onEvent = [&](const std::string& e, Collider&) {
        if (e != "trigger enter Bullet") return;
        enemy->getComponent<Collider>()->setEnabled(false);  // Dead(): collider off
        spare->setActive(true);                              // a gem/chest spawned on the spot
        spare->transform().setPosition({0, 0.1f, 0});
    };
    runSteps(10);
    EXPECT_EQ(bulletHits, 1);
    EXPECT_EQ(enemyLog->count("trigger enter Bullet"), 1);
    // The enemy's collider went off in its hook: it hears the exit next step.
    EXPECT_EQ(enemyLog->count("trigger exit Bullet"), 1);
    // The bullet restarted: it never hears the exits of its former life, and
    // its new life inside the area starts with a fresh enter.
    EXPECT_EQ(bulletLog->count("trigger exit Area"), 0);
    EXPECT_EQ(bulletLog->count("trigger exit Enemy"), 0);
    EXPECT_EQ(bulletLog->count("trigger enter Area"), 2);
    EXPECT_EQ(areaLog->count("trigger exit Bullet"), 1);
    EXPECT_EQ(bullet->transform().position().xy(), (Vec2{-10, 5}));
    // The spare switched on in a hook joined the world at the next step; the
    // enemy's collider is off, so it meets only the area.
    EXPECT_EQ(spareLog->count("trigger enter Area"), 1);
    EXPECT_EQ(spareLog->count("trigger enter Enemy"), 0);
    // Re-enabling the enemy's collider makes it meet the spare.
    enemy->getComponent<Collider>()->setEnabled(true);
    runSteps(1);
    EXPECT_EQ(spareLog->count("trigger enter Enemy"), 1);
}

}  // namespace

namespace {
using PhysicsMultiCollider = PhysicsTest;

// An object without a body that carries several trigger circles (a long
// blade, a beam) and is moved and turned by code: every circle goes with it,
// not only the first one that saw the move.
TEST_F(PhysicsMultiCollider, EveryCircleOfAMovedObjectFollowsIt) {
    SceneObject* blade = nullptr;
    ContactLog* near = nullptr;
    ContactLog* far = nullptr;
    HeadlessEngine eng([&](Scene&) {
        blade = SceneObject::create("Blade");
        for (float y : {0.0f, -1.0f, -2.0f}) {
            auto* c = blade->addComponent<CircleCollider>();
            c->setRadius(0.4f);
            c->setOffset({0, y});
            c->setTrigger(true);
        }
        near = logOf(makeBody("Near", {20, 0}, Kind::Dynamic, 0.3f));  // meets the first circle
        far = logOf(makeBody("Far", {22, 0}, Kind::Dynamic, 0.3f));    // meets only the third
    });
    runSteps(1);
    // Moved over there and turned a quarter to the right: its local -y axis
    // now points along world +x, from (20, 0) on.
    blade->transform().setPosition({20, 0, 0});
    blade->transform().setRotation(90);
    runSteps(2);
    EXPECT_EQ(near->count("trigger enter Blade"), 1);
    EXPECT_EQ(far->count("trigger enter Blade"), 1) << "the third circle stayed where the object was built";
}
}  // namespace
