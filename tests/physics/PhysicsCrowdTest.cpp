// Bodies on a crowd layer, moved by the crowd solver instead of Box2D: they
// must meet the Box2D bodies as Box2D bodies would, keep apart, and answer
// the Rigidbody calls the same way.
#include <gtest/gtest.h>

#include "engine/physics/CrowdSolver.h"
#include "physics/PhysicsTestSupport.h"

using namespace engine;
using namespace physics_test;
using testing_support::HeadlessEngine;

namespace {
constexpr int kCrowd = 9;

class PhysicsCrowd : public PhysicsTest {};

SceneObject* member(const std::string& name, Vec2 pos, Kind kind = Kind::Dynamic, float radius = 0.5f,
                    bool trigger = false) {
    SceneObject* o = SceneObject::create(name);
    o->setLayer(kCrowd);
    o->transform().setPosition(Vec3(pos));
    o->addComponent<Rigidbody>()->setKinematic(kind == Kind::Kinematic);
    auto* c = o->addComponent<CircleCollider>();
    c->setRadius(radius);
    c->setTrigger(trigger);
    return o;
}

void crowdLayer() { PhysicsWorld::instance().setCrowdLayers(1u << kCrowd); }

float gap(SceneObject* a, SceneObject* b) {
    return Vec2::distance(a->transform().position().xy(), b->transform().position().xy());
}
}  // namespace

TEST_F(PhysicsCrowd, MembersMeetBox2DBodiesByBox2DsRules) {
    struct Case {
        Kind crowd, other;
        bool meet;
    };
    const Case cases[] = {
        {Kind::Dynamic, Kind::Dynamic, true},      {Kind::Dynamic, Kind::Kinematic, true},
        {Kind::Dynamic, Kind::Static, true},       {Kind::Kinematic, Kind::Dynamic, true},
        {Kind::Kinematic, Kind::Kinematic, false}, {Kind::Kinematic, Kind::Static, false},
    };
    struct Made {
        ContactLog* crowd;
        ContactLog* other;
    };
    std::vector<Made> made;
    HeadlessEngine eng([&](Scene&) {
        crowdLayer();
        float x = 0;
        for (bool trigger : {true, false})
            for (const Case& c : cases) {
                made.push_back({logOf(member("A", {x, 0}, c.crowd, 0.5f, trigger)),
                                logOf(makeBody("B", {x + 0.6f, 0}, c.other, 0.5f, false))});
                x += 10;
            }
    });
    runSteps(3);
    size_t i = 0;
    for (bool trigger : {true, false})
        for (const Case& c : cases) {
            const Made& m = made[i++];
            const std::string kind = trigger ? "trigger" : "collision";
            SCOPED_TRACE(std::string("crowd ") + kindName(c.crowd) + " vs " + kindName(c.other) + " " + kind);
            EXPECT_TRUE(m.crowd->object()->getComponent<Rigidbody>()->isCrowdMember());
            EXPECT_EQ(m.crowd->count(kind + " enter B"), c.meet ? 1 : 0);
            EXPECT_EQ(m.other->count(kind + " enter A"), c.meet ? 1 : 0);
            EXPECT_EQ(m.other->count(kind + " stay A"), c.meet ? 2 : 0) << "a stay every step after the enter";
        }
    // A member switched off ends its contacts: its partner hears the exit.
    ContactLog* partner = made[0].other;
    made[0].crowd->object()->getComponent<Rigidbody>()->setSimulated(false);
    runSteps(1);
    EXPECT_EQ(partner->count("trigger exit A"), 1);
    EXPECT_TRUE(PhysicsWorld::instance().overlapCircle({0, 0}, 0.2f, 1u << kCrowd).empty()) << "off: not found either";
}

TEST_F(PhysicsCrowd, MembersKeepApartAndPushByMass) {
    SceneObject *a = nullptr, *b = nullptr, *heavy = nullptr, *light = nullptr, *wall = nullptr, *pressed = nullptr;
    HeadlessEngine eng([&](Scene&) {
        crowdLayer();
        a = member("A", {0, 0});
        b = member("B", {0.3f, 0});  // deep in A: 0.7 units of overlap
        // A heavy Box2D body against a light member: the member gives way.
        heavy = makeBody("Heavy", {10, 0}, Kind::Dynamic);
        heavy->getComponent<Rigidbody>()->setMass(50);
        light = member("Light", {10.8f, 0});
        // A kinematic member is never pushed.
        wall = member("Wall", {20, 0}, Kind::Kinematic);
        pressed = member("Pressed", {20.5f, 0});
    });
    runSteps(2);
    EXPECT_GE(gap(a, b), 0.99f) << "pushed out of each other";
    EXPECT_NEAR(a->transform().position().x + b->transform().position().x, 0.3f, 1e-4f) << "equal masses share it";
    EXPECT_GE(gap(heavy, light), 0.99f);
    EXPECT_NEAR(heavy->transform().position().x, 10.0f, 0.01f) << "fifty times the mass: hardly moved";
    EXPECT_EQ(wall->transform().position().xy(), (Vec2{20, 0}));
    EXPECT_GE(gap(wall, pressed), 0.99f);
    // Layers that do not collide pass through each other.
    PhysicsWorld::instance().setLayerCollision(kCrowd, kCrowd, false);
    b->transform().setPosition({0.3f, 0, 0});
    const Vec3 before = b->transform().position();
    runSteps(1);
    EXPECT_EQ(b->transform().position(), before);
}

TEST_F(PhysicsCrowd, MembersAnswerLikeBox2DBodies) {
    Rigidbody *walker = nullptr, *drifter = nullptr;
    SceneObject* box2d = nullptr;
    HeadlessEngine eng([&](Scene&) {
        crowdLayer();
        box2d = makeBody("Early", {0, 5}, Kind::Dynamic);  // created first: first in creation order
        walker = member("Walker", {0, 0})->getComponent<Rigidbody>();
        drifter = member("Drifter", {0, 10})->getComponent<Rigidbody>();
    });
    eng.frames(1);
    drifter->setVelocity({1, 0});
    walker->movePosition({0.5f, 0});
    runSteps(1);
    EXPECT_NEAR(walker->position().x, 0.5f, 1e-5f) << "the move request is reached";
    EXPECT_EQ(walker->velocity(), (Vec2{0, 0})) << "and leaves no momentum";
    EXPECT_NEAR(drifter->position().x, 0.02f, 1e-5f);
    // A force for one step, on a body of mass 2: 10 / 2 * 0.02 more speed.
    drifter->setMass(2);
    drifter->addForce({10, 0});
    runSteps(1);
    EXPECT_NEAR(drifter->velocity().x, 1.1f, 1e-5f);
    // Moved by code: answered at once, a teleport at the step.
    walker->transform().setPosition({3, 0, 0});
    EXPECT_EQ(walker->position(), (Vec2{3, 0}));
    walker->movePosition(walker->position() + Vec2{0.1f, 0});
    runSteps(1);
    EXPECT_NEAR(walker->position().x, 3.1f, 1e-5f);
    // Queries see both worlds, in creation order.
    auto all = PhysicsWorld::instance().overlapCircle({0, 5}, 20);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0]->object(), box2d);
    EXPECT_EQ(all[1]->object(), walker->object());
    EXPECT_EQ(all[2]->object(), drifter->object());
    std::vector<Collider*> some;
    PhysicsWorld::instance().overlapCircle({0, 5}, 20, 1u << kCrowd, true, some, false);
    EXPECT_EQ(some.size(), 2u) << "the layer mask holds for the crowd too";
}

// Queries answer from where the last step left the members, and afresh for
// those moved, resized or re-parented since: always what the colliders say.
TEST_F(PhysicsCrowd, QueriesSeeMembersAsTheyStandNow) {
    std::vector<SceneObject*> members;
    HeadlessEngine eng([&](Scene&) {
        crowdLayer();
        for (int i = 0; i < 40; ++i) {
            SceneObject* m = member("M" + std::to_string(i), {0.9f * static_cast<float>(i % 8), 1.1f * (i / 8.0f)});
            if (i % 5 == 1) m->getComponent<CircleCollider>()->setOffset({0.2f, -0.1f});
            if (i % 7 == 2) m->transform().setRotation(35);
            if (i % 6 == 3) m->transform().setLocalScale({1.5f, 0.5f, 1});
            members.push_back(m);
        }
    });
    runSteps(2);
    // Since the step: one moved by code, one grown, one's circle shifted, one put under another object.
    members[3]->transform().setPosition({20, 20, 0});
    members[9]->getComponent<CircleCollider>()->setRadius(2.0f);
    members[14]->getComponent<CircleCollider>()->setOffset({1.5f, 0});
    SceneObject* holder = SceneObject::create("Holder");
    holder->transform().setPosition({1, 1, 0});
    members[20]->transform().setParent(&holder->transform(), true);
    holder->transform().setPosition({-3, 0, 0});
    auto& w = PhysicsWorld::instance();
    int found = 0;
    for (float x = -4; x <= 25; x += 0.37f)
        for (float r : {0.3f, 1.7f, 6.0f}) {
            const Vec2 at{x, 0.31f * x};
            std::vector<std::string> expected, got;
            for (SceneObject* m : members) {
                auto* c = m->getComponent<CircleCollider>();
                const Vec2 d = c->worldCenter() - at;
                const float reach = r + c->worldRadius();
                if (d.x * d.x + d.y * d.y <= reach * reach) expected.push_back(m->name());
            }
            for (Collider* c : w.overlapCircle(at, r, 1u << kCrowd)) got.push_back(c->object()->name());
            ASSERT_EQ(got, expected) << "at " << at.x << ", " << at.y << " radius " << r;
            found += static_cast<int>(got.size());
        }
    EXPECT_GT(found, 200) << "the queries reach the crowd";
}
