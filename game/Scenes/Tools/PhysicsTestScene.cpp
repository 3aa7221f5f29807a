/*
 * Stress scene for the physics engine: a crowd of chasers presses on a walker while trigger
 * bullets fly across and restart whenever they leave a large circle. The walker and the bullets
 * count their contacts in one shared tally, and a report component on the player publishes those
 * counts with live figures on the crowd. The builder clears the tally and sets the layer rules
 * before it creates any object, and the report component resets the layer rules when it is
 * destroyed.
 */
#include "Scenes/Tools/PhysicsTestScene.h"

#include <cmath>

#include "engine/core/Behaviour.h"
#include "engine/core/Random.h"
#include "engine/core/Report.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace Quillbrook::Mirelight {
namespace {
using namespace engine;

constexpr int kPlayerLayer = 8;
constexpr int kEnemyLayer = 9;
constexpr int kBulletLayer = 10;
// Layer indices, not masks: a query needs the bit, as in 1u << kEnemyLayer.
constexpr int kAreaLayer = 11;
constexpr float kAreaRadius = 24;

struct Tally {
    int bulletHits = 0;
    int playerTouches = 0;
    int relaunches = 0;
};
Tally g_tally;

// Walks with the input axes by move requests, as the player does.
class TestWalker : public Behaviour {
public:
    void awake() override { rb_ = object()->getComponent<Rigidbody>(); }
    void fixedUpdate() override {
        Vec2 in{Input::getAxisRaw("Horizontal"), Input::getAxisRaw("Vertical")};
        // Normalized, so walking diagonally is no faster than walking straight.
        rb_->movePosition(rb_->position() + in.normalized() * (6.0f * Time::deltaTime()));
    }
    // Called while a contact lasts, so the count grows with its duration and is not a number of
    // distinct enemies.
    void onCollisionStay(const Collision& c) override {
        if (c.object->compareTag("Enemy")) ++g_tally.playerTouches;
    }

private:
    Rigidbody* rb_ = nullptr;
};

// Chases the walker the way enemies do: a move request, then no velocity.
class TestChaser : public Behaviour {
public:
    Rigidbody* target = nullptr;
    void awake() override { rb_ = object()->getComponent<Rigidbody>(); }
    void fixedUpdate() override {
        Vec2 d = target->position() - rb_->position();
        // On top of the target there is no direction to normalize, so the move is skipped.
        if (d.length() > 1e-5f) rb_->movePosition(rb_->position() + d.normalized() * (2.5f * Time::deltaTime()));
        // Drops the speed gained from shoves, so that only the move requests drive the chaser.
        rb_->setVelocity({0, 0});
    }

private:
    Rigidbody* rb_ = nullptr;
};

// Crosses the field and starts over when it leaves the area.
class TestBullet : public Behaviour {
public:
    void start() override { launch(); }
    void onTriggerEnter(Collider& other) override {
        if (other.object()->compareTag("Enemy")) ++g_tally.bulletHits;
    }
    void onTriggerExit(Collider& other) override {
        if (!other.object()->compareTag("Area")) return;
        ++g_tally.relaunches;
        launch();
    }

private:
    // Starts on a ring of radius 22, inside the area's 24, so that there is an exit to trigger the
    // next launch. The aim is a random point in the middle 8 x 8 square: from {22, 0} toward {0,
    // 0} the velocity is {-15, 0}, and the far edge comes after about three seconds.
    void launch() {
        auto* rb = object()->getComponent<Rigidbody>();
        float a = Random::range(0.0f, 360.0f) * kDeg2Rad;
        Vec2 from{(kAreaRadius - 2) * std::cos(a), (kAreaRadius - 2) * std::sin(a)};
        rb->setPosition(from);
        rb->setVelocity((Vec2{Random::range(-4.0f, 4.0f), Random::range(-4.0f, 4.0f)} - from).normalized() * 15.0f);
    }
};

// Reports how packed the crowd is, so a headless run can be judged from its report.
class CrowdReport : public Behaviour {
public:
    Rigidbody* player = nullptr;
    void start() override {
        Report::setProvider("physics", [this] { return snapshot(); });
    }
    void onDestroy() override {
        // The provider's lambda holds this component's pointer, so it must go before the component
        // does.
        Report::removeProvider("physics");
        PhysicsWorld::instance().resetLayerCollisions();
    }

private:
    nlohmann::json snapshot() const {
        auto chasers = SceneManager::findComponents<TestChaser>();
        double sum = 0;
        Vec2 p = player->position();
        for (auto* c : chasers) sum += Vec2::distance(c->transform().position().xy(), p);
        auto& w = PhysicsWorld::instance();
        // The mean distance falls as the crowd closes in; with no chasers it reads 0 instead of
        // dividing by zero.
        return nlohmann::json{{"bodies", w.bodyCount()},
                              {"touchingPairs", w.touchingCount()},
                              {"crowdMeanDistance", chasers.empty() ? 0.0 : sum / chasers.size()},
                              {"nearPlayer", w.overlapCircle(p, 3.0f, 1u << kEnemyLayer).size()},
                              {"bulletHits", g_tally.bulletHits},
                              {"playerTouches", g_tally.playerTouches},
                              {"relaunches", g_tally.relaunches},
                              {"player", {p.x, p.y}}};
    }
};

// Adds no body: the callers do that where they need one, and the area stays without.
SceneObject* circle(const std::string& name, Vec2 at, float radius, int layer) {
    SceneObject* o = SceneObject::create(name);
    o->setLayer(layer);
    o->transform().setPosition(Vec3(at));
    o->addComponent<CircleCollider>()->setRadius(radius);
    return o;
}

// 400 circles pressing on a walker in the middle (input axes move it), 40
// trigger bullets crossing the field, and the play area they leave.
void buildCrowdScene(Scene&) {
    // The tally is a global and outlives the scene, so a second visit would go on from the old
    // counts.
    g_tally = {};
    auto& w = PhysicsWorld::instance();
    w.setCrowdLayers(0);  // this crowd is Box2D's, for comparison
    w.setLayerCollision(kBulletLayer, kBulletLayer, false);
    w.setLayerCollision(kBulletLayer, kPlayerLayer, false);
    // The area has to notice bullets only, so its pairs with enemies and the walker are off while
    // the one with bullets stays on.
    w.setLayerCollision(kAreaLayer, kEnemyLayer, false);
    w.setLayerCollision(kAreaLayer, kPlayerLayer, false);

    SceneObject* area = circle("Area", {0, 0}, kAreaRadius, kAreaLayer);
    area->setTag("Area");
    area->getComponent<Collider>()->setTrigger(true);

    SceneObject* player = circle("Player", {0, 0}, 0.5f, kPlayerLayer);
    player->setTag("Player");
    auto* playerBody = player->addComponent<Rigidbody>();
    playerBody->setMass(5);
    player->addComponent<TestWalker>();
    player->addComponent<CrowdReport>()->player = playerBody;

    for (int i = 0; i < 400; ++i) {
        // A 20 x 20 grid centred on the walker, 1.6 apart: column 0 lands at -15.2 and column 19
        // at 15.2.
        float x = (i % 20 - 9.5f) * 1.6f, y = (i / 20 - 9.5f) * 1.6f;
        // Catches the four cells at 0.8 from both axes, such as i = 189 at {-0.8, -0.8}, which
        // moves to {39.2, -0.8} and walks in from there.
        if (std::fabs(x) < 2 && std::fabs(y) < 2) x += 40;  // keep the middle free
        SceneObject* e = circle("Enemy", {x, y}, 0.5f, kEnemyLayer);
        e->setTag("Enemy");
        // Added before the chaser, whose awake looks the body up.
        e->addComponent<Rigidbody>();
        e->addComponent<TestChaser>()->target = playerBody;
    }
    for (int i = 0; i < 40; ++i) {
        // The position here is provisional: launch moves the bullet to the ring when it starts.
        SceneObject* b = circle("Bullet", {0, 0}, 0.2f, kBulletLayer);
        b->getComponent<Collider>()->setTrigger(true);
        b->addComponent<Rigidbody>();
        b->addComponent<TestBullet>();
    }
}

}  // namespace

void registerPhysicsTestScenes() { SceneManager::registerScene("TestRigidCrowd", buildCrowdScene); }

}  // namespace Quillbrook::Mirelight
