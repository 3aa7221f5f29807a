// Triggers on sensor layers, kept out of Box2D's broad phase: the same
// scene played with and without them must hear the same hooks in the same
// order and leave every body at the same bits.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "physics/PhysicsTestSupport.h"

using namespace engine;
using namespace physics_test;
using testing_support::HeadlessEngine;

namespace {
constexpr int kShots = 10, kArea = 11, kOther = 12, kCrowd = 9;

class PhysicsSensors : public PhysicsTest {};

// Writes every hook of its object, with the step it came in, to one log.
class Hooks : public Behaviour {
public:
    std::vector<std::string>* log = nullptr;
    const int* step = nullptr;
    void onTriggerEnter(Collider& c) override { note("enter", c); }
    void onTriggerStay(Collider& c) override { note("stay", c); }
    void onTriggerExit(Collider& c) override { note("exit", c); }
    void onCollisionEnter(const Collision& c) override { note("hit", *c.collider); }

private:
    void note(const char* what, Collider& other) {
        log->push_back(std::to_string(*step) + " " + object()->name() + " " + what + " " + other.object()->name());
    }
};

// Switches its object off when it first touches something in the crowd.
class Breaks : public Behaviour {
public:
    void onTriggerEnter(Collider& c) override {
        if (c.object()->layer() == kCrowd) object()->setActive(false);
    }
};

// Runs `actions[n]` in the fixed update before physics step n.
class Script : public Behaviour {
public:
    std::map<int, std::function<void()>> actions;
    int* step = nullptr;
    void fixedUpdate() override {
        if (auto it = actions.find(*step); it != actions.end()) it->second();
    }
};

std::string bitsOf(Vec2 v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%a %a", static_cast<double>(v.x), static_cast<double>(v.y));
    return buf;
}

struct Played {
    std::vector<std::string> log;  // hooks, and every body's pose after each step
    std::vector<bool> loose;       // the shots' colliders without a fixture, after the first step
};

// Shots through a play area, past a crowd and a solid body, one of them
// switched to kinematic, one off and on, one pooled, one on another layer.
Played play(bool sensorLayers) {
    Played out;
    int step = 0;
    std::vector<SceneObject*> all, shots;
    HeadlessEngine eng([&](Scene&) {
        auto& w = PhysicsWorld::instance();
        w.setCrowdLayers(1u << kCrowd);
        if (sensorLayers) w.setSensorLayers(1u << kShots);
        w.setLayerCollision(kOther, kArea, false);
        auto body = [&](const char* name, Vec2 at, Kind kind, float r, bool trigger, int layer) {
            SceneObject* o = makeBody(name, at, kind, r, trigger);
            o->setLayer(layer);
            auto* hooks = o->addComponent<Hooks>();
            hooks->log = &out.log;
            hooks->step = &step;
            all.push_back(o);
            return o;
        };
        body("Area", {0, 0}, Kind::Static, 6, true, kArea);
        body("Wall", {8, -3}, Kind::Dynamic, 0.5f, false, 0)->getComponent<Rigidbody>()->setMass(1e4f);
        for (int i = 0; i < 4; ++i) body("Member", {2.0f + 0.3f * i, 0.6f}, Kind::Dynamic, 0.4f, false, kCrowd);
        // A volley: three shots launched together leave the area in one step.
        for (int i = 0; i < 3; ++i) {
            const Vec2 along = math::rotate({0, 1}, 120.0f * i + 10);
            SceneObject* s = body(("Volley" + std::to_string(i)).c_str(), along, Kind::Dynamic, 0.25f, true, kShots);
            s->getComponent<Rigidbody>()->setVelocity(along * 9);
            shots.push_back(s);
        }
        SceneObject* offset = body("Offset", {-1, 0}, Kind::Dynamic, 0.3f, true, kShots);
        offset->getComponent<CircleCollider>()->setOffset({0, 0.25f});
        offset->transform().setRotation(30);
        offset->getComponent<Rigidbody>()->setVelocity({5, 0.5f});
        SceneObject* falling = body("Falling", {-2, 2}, Kind::Dynamic, 0.3f, true, kShots);
        falling->getComponent<Rigidbody>()->setVelocity({4, 3});
        SceneObject* paused = body("Paused", {1, 1}, Kind::Dynamic, 0.3f, true, kShots);
        paused->getComponent<Rigidbody>()->setVelocity({2, 5});
        SceneObject* blade = body("Blade", {4, -3}, Kind::Static, 0.5f, true, kShots);
        SceneObject* pair = body("Pair", {-4, -1}, Kind::Dynamic, 0.3f, true, kShots);
        pair->getComponent<Rigidbody>()->setVelocity({3, 0});
        SceneObject* other = body("Other", {-4, 1}, Kind::Dynamic, 0.3f, true, kShots);
        other->getComponent<Rigidbody>()->setVelocity({3, -3});
        // Ends on its first hit, reaching two members in one step: both still hear it.
        SceneObject* breaker = body("Breaker", {2.45f, 2.2f}, Kind::Dynamic, 0.5f, true, kShots);
        breaker->getComponent<Rigidbody>()->setVelocity({0, -10});
        breaker->addComponent<Breaks>();
        // Heavier, slowed by drag, turning, pushed every step, its circle off its centre.
        SceneObject* heavy = body("Heavy", {-3, -3}, Kind::Dynamic, 0.4f, true, kShots);
        heavy->getComponent<CircleCollider>()->setOffset({0.3f, 0.1f});
        auto* hb = heavy->getComponent<Rigidbody>();
        hb->setMass(3);
        hb->setDrag(0.7f);
        hb->setFreezeRotation(false);
        hb->setAngularVelocity(140);
        hb->setVelocity({2.5f, 1.5f});
        shots.insert(shots.end(), {offset, falling, paused, blade, pair, other, breaker, heavy});

        auto* script = SceneObject::create("Script")->addComponent<Script>();
        script->step = &step;
        for (int n = 0; n < 60; ++n)
            script->actions[n] = [=] {
                falling->getComponent<Rigidbody>()->addForce({0, -30});
                heavy->getComponent<Rigidbody>()->addForce({-7, 3});
                blade->transform().setPosition({4 + 0.1f * n, -3, 0});  // carried by code
                if (n == 12) falling->transform().setLocalScale({2, 2, 1});
                if (n == 8) paused->getComponent<Rigidbody>()->setKinematic(true);  // kinematic vs static: apart
                if (n == 14) paused->getComponent<Rigidbody>()->setKinematic(false);
                if (n == 20) paused->getComponent<Rigidbody>()->setSimulated(false);
                if (n == 24) paused->getComponent<Rigidbody>()->setSimulated(true);
                if (n == 30) other->setLayer(kOther);
                if (n == 40) {  // pooled: off, and out again at the start
                    offset->setActive(false);
                    offset->setActive(true);
                    offset->getComponent<Rigidbody>()->setPosition({-1, 0});
                    offset->getComponent<Rigidbody>()->setVelocity({-5, 2});
                }
            };
    });
    for (step = 0; step < 60; ++step) {
        runSteps(1);
        if (step == 0)
            for (SceneObject* s : shots) out.loose.push_back(s->getComponent<Collider>()->loose());
        for (SceneObject* o : all) {
            if (!o->activeSelf()) continue;
            std::string pose = std::to_string(step) + " " + o->name() + " at ";
            if (auto* rb = o->getComponent<Rigidbody>())
                pose += bitsOf(rb->position()) + " v " + bitsOf(rb->velocity());
            else pose += bitsOf(o->transform().position().xy());
            out.log.push_back(pose);
        }
    }
    return out;
}
}  // namespace

// Every object's hooks in the order it heard them, the play area's across
// all objects (when shots begin or end touching it in one step, they do in
// Box2D's order: the one paired last first), and the poses after each step.
struct Heard {
    std::map<std::string, std::vector<std::string>> byObject;
    std::vector<std::string> area, poses;
    explicit Heard(const std::vector<std::string>& log) {
        for (const std::string& line : log) {
            if (line.find(" at ") != std::string::npos) {
                poses.push_back(line);
                continue;
            }
            const size_t name = line.find(' ') + 1;
            byObject[line.substr(name, line.find(' ', name) - name)].push_back(line);
            if (line.find("Area") != std::string::npos) area.push_back(line);
        }
    }
};

TEST_F(PhysicsSensors, TriggersOnSensorLayersMeetWhatBox2DsSensorsMeetInTheSameOrder) {
    const Played box2d = play(false);
    const Played sensors = play(true);
    EXPECT_EQ(box2d.loose, std::vector<bool>(11, false));
    EXPECT_EQ(sensors.loose, std::vector<bool>(11, true)) << "no fixture on a sensor layer";
    const Heard expected(box2d.log), heard(sensors.log);
    EXPECT_EQ(heard.byObject, expected.byObject);
    EXPECT_EQ(heard.area, expected.area);
    EXPECT_EQ(heard.poses, expected.poses) << "the same bits";
    // The scene does what it is there for.
    auto has = [&](const std::string& line) {
        for (const auto& l : box2d.log)
            if (l.find(line) != std::string::npos) return true;
        return false;
    };
    for (const char* line :
         {"Volley0 exit Area", "Paused exit Area", "Pair enter Other", "Other exit Area", "Blade enter Wall",
          "Blade exit Wall", "Offset enter Member", "Falling exit Area", "Member enter Breaker"})
        EXPECT_TRUE(has(line)) << line;
    int volleyExits = 0;
    for (const auto& l : expected.area)
        volleyExits += l.find("exit Area") != std::string::npos && l.find("Volley") != std::string::npos;
    EXPECT_EQ(volleyExits, 3);
}

TEST_F(PhysicsSensors, QueriesFindSensorLayerTriggersWhileTheirBodiesAreOn) {
    SceneObject *shot = nullptr, *blade = nullptr, *early = nullptr;
    HeadlessEngine eng([&](Scene&) {
        PhysicsWorld::instance().setSensorLayers(1u << kShots);
        early = makeBody("Early", {0, 1}, Kind::Dynamic, 0.3f, true);
        shot = makeBody("Shot", {0, 0}, Kind::Dynamic, 0.3f, true);
        shot->setLayer(kShots);
        blade = makeBody("Blade", {1, 0}, Kind::Static, 0.3f, true);
        blade->setLayer(kShots);
    });
    eng.frames(1);
    ASSERT_TRUE(shot->getComponent<Collider>()->loose());
    auto& w = PhysicsWorld::instance();
    auto found = w.overlapCircle({0, 0}, 2);
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0]->object(), early) << "creation order";
    EXPECT_EQ(found[1]->object(), shot);
    EXPECT_EQ(found[2]->object(), blade);
    EXPECT_EQ(w.overlapCircle({0, 0}, 2, 1u << kShots).size(), 2u);
    EXPECT_TRUE(w.overlapCircle({0, 0}, 2, 1u << kShots, false).empty()) << "triggers left out when asked";
    EXPECT_TRUE(w.overlapCircle({0, -1}, 0.5f, 1u << kShots).empty()) << "0.2 units short of the shot";
    shot->getComponent<Rigidbody>()->setSimulated(false);
    EXPECT_EQ(w.overlapCircle({0, 0}, 2, 1u << kShots).size(), 1u) << "off: not found";
}
