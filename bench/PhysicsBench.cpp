/*
 * Measures fixed physics steps of a dense crowd of circles pressing toward the origin while
 * trigger bullets fly through it. The registered scene callback builds the field; three engine
 * systems then take clock readings around the physics world's work and put them in g_times, while
 * the behaviours count contacts in g_tally. The benchmark lets the crowd pack first, clears both
 * globals, records, and divides the counts by the steps recorded. Both globals outlive one
 * argument set, so the clearing has to come before each recording.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "bench/BenchEngine.h"
#include "bench/BenchStats.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

using namespace engine;

namespace {
using bench_support::percentile;
using Clock = std::chrono::steady_clock;

constexpr int kEnemyLayer = 8;
constexpr int kBulletLayer = 9;
constexpr int kAreaLayer = 10;
constexpr float kAreaRadius = 32;
// Must stay below kAreaRadius: a bullet has to start inside the area, because leaving it is what
// triggers the next launch.
constexpr float kLaunchRadius = 28;

struct Tally {
    long collisionStays = 0;
    long bulletHits = 0;
    long relaunches = 0;
};
Tally g_tally;
// Seeded once and never again, so an argument set's numbers depend on the sets run before it in
// the same process.
std::mt19937 g_rng(7);

float uniform(float a, float b) { return std::uniform_real_distribution<float>(a, b)(g_rng); }

// Presses toward the origin the way enemies chase the player: a move request
// each step, velocity zeroed after it.
class Presser : public Behaviour {
public:
    void awake() override { rb_ = object()->getComponent<Rigidbody>(); }
    void fixedUpdate() override {
        Vec2 p = rb_->position();
        float len = p.length();
        // The length check avoids dividing by zero at the origin. p / len is the unit direction,
        // so a step of 0.02 s asks for a move of 0.06 units whatever the distance.
        if (len > 1e-5f) rb_->movePosition(p - p / len * (3.0f * Time::deltaTime()));
        rb_->setVelocity({0, 0});
    }
    void onCollisionStay(const Collision&) override { ++g_tally.collisionStays; }

private:
    Rigidbody* rb_ = nullptr;
};

// Flies through the crowd and starts over when it leaves the area.
class FlyingBullet : public Behaviour {
public:
    void awake() override { rb_ = object()->getComponent<Rigidbody>(); }
    // From a random point of the launch ring across the crowd; the first
    // launch starts somewhere along the way, so the bullets do not fly in step.
    void launch(bool anywhereOnThePath = false) {
        float a = uniform(0, 2 * kPi);
        Vec2 from{kLaunchRadius * std::cos(a), kLaunchRadius * std::sin(a)};
        Vec2 to{uniform(-6, 6), uniform(-6, 6)};
        Vec2 dir = (to - from).normalized();
        // Up to 56 units along the path. The aim point is at most about 8.5 from the centre, so
        // even the full distance ends no further out than about 30.5, still inside the area's 32.
        if (anywhereOnThePath) from += dir * uniform(0, 2 * kLaunchRadius);
        rb_->setPosition(from);
        rb_->setVelocity(dir * 15.0f);
    }
    void onTriggerEnter(Collider& other) override {
        // The area's own trigger reports here too; the layer check keeps it out of the hit count.
        if (other.object()->layer() == kEnemyLayer) ++g_tally.bulletHits;
    }
    // Parting from an enemy also lands here, so only the area's tag leads to a relaunch. launch()
    // puts the bullet back inside the area, ready for the next exit.
    void onTriggerExit(Collider& other) override {
        if (!other.object()->compareTag("Area")) return;
        ++g_tally.relaunches;
        launch();
    }

private:
    Rigidbody* rb_ = nullptr;
};

// Times the physics step and the contact dispatch from around the world's own
// calls: systems run by order at each moment, the world's order is -100.
struct StepTimes {
    // One reading for each boundary, overwritten at each step. The three lists grow together, one
    // entry per recorded step.
    Clock::time_point start, stepped, dispatched;
    std::vector<double> stepMs, dispatchMs, totalMs;
    bool recording = false;
};
StepTimes g_times;

// Order -1000 comes before the world's -100 in the same physicsStep moment, so this reading opens
// the interval.
class BeforePhysics : public EngineSystem {
public:
    int order() const override { return -1000; }
    void physicsStep(float) override { g_times.start = Clock::now(); }
};
// Order 0 comes after the world's -100, so this reading ends the step time and begins the dispatch
// time.
class BetweenPhysics : public EngineSystem {
public:
    int order() const override { return 0; }
    void physicsStep(float) override { g_times.stepped = Clock::now(); }
};
// Runs late in the following moment, after the world has dispatched its contacts, and turns the
// three readings into durations. Warm-up steps take readings as well but store nothing.
class AfterPhysics : public EngineSystem {
public:
    int order() const override { return 1000; }
    void afterPhysicsStep() override {
        g_times.dispatched = Clock::now();
        if (!g_times.recording) return;
        auto ms = [](Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); };
        g_times.stepMs.push_back(ms(g_times.stepped - g_times.start));
        g_times.dispatchMs.push_back(ms(g_times.dispatched - g_times.stepped));
        g_times.totalMs.push_back(ms(g_times.dispatched - g_times.start));
    }
};

void buildField(int crowd, int bullets) {
    auto& world = PhysicsWorld::instance();
    // Bullets against the area must stay enabled, since relaunching relies on it. Enemies against
    // the area are switched off, or each enemy inside would add a touching pair that has nothing
    // to do with the crowd.
    world.setLayerCollision(kBulletLayer, kBulletLayer, false);
    world.setLayerCollision(kEnemyLayer, kAreaLayer, false);
    world.setLayerCollision(kAreaLayer, kAreaLayer, false);

    SceneObject* area = SceneObject::create("Area");
    area->setTag("Area");
    area->setLayer(kAreaLayer);
    auto* ac = area->addComponent<CircleCollider>();
    ac->setRadius(kAreaRadius);
    ac->setTrigger(true);

    // A loose square grid; the crowd packs toward the centre during warm-up.
    int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(crowd))));
    // For 1200 enemies the side is 35, so x starts at -17.5 * 1.15 = -20.1. Jitter can bring
    // neighbours no closer than 1.15 - 0.1 = 1.05, more than the diameter of 1, so no two overlap
    // at the start.
    for (int i = 0; i < crowd; ++i) {
        SceneObject* e = SceneObject::create("Enemy");
        e->setTag("Enemy");
        e->setLayer(kEnemyLayer);
        float x = (i % side - side * 0.5f) * 1.15f + uniform(-0.05f, 0.05f);
        float y = (i / side - side * 0.5f) * 1.15f + uniform(-0.05f, 0.05f);
        e->transform().setPosition({x, y, 0});
        e->addComponent<Rigidbody>();
        e->addComponent<CircleCollider>()->setRadius(0.5f);
        e->addComponent<Presser>();
    }
    // Bullets get no position or speed here; BM_PhysicsCrowd launches them once the scene has
    // loaded and their bodies are looked up.
    for (int i = 0; i < bullets; ++i) {
        SceneObject* b = SceneObject::create("Bullet");
        b->setLayer(kBulletLayer);
        b->addComponent<Rigidbody>();
        auto* c = b->addComponent<CircleCollider>();
        c->setRadius(0.2f);
        c->setTrigger(true);
        b->addComponent<FlyingBullet>();
    }
}

// A frame may run no fixed step, so frames are run until one does. The running() check ends the
// loop if the engine stops. One call can still cover more than one step when a frame catches up.
void runOneStep() {
    int steps = 0;
    while (steps == 0 && Engine::running()) {
        Engine::runFrame();
        steps = Engine::lastFixedSteps();
    }
}

void BM_PhysicsCrowd(benchmark::State& state) {
    const int crowd = static_cast<int>(state.range(0));
    const int bullets = static_cast<int>(state.range(1));
    static BeforePhysics before;
    static BetweenPhysics between;
    static AfterPhysics after;
    Engine::addSystem(&before);
    Engine::addSystem(&between);
    Engine::addSystem(&after);

    std::string scene = "PhysicsBench" + std::to_string(crowd) + "_" + std::to_string(bullets);
    // The callback holds crowd and bullets by reference, so the scene has to load before this
    // function returns; the first runOneStep() sees to that.
    SceneManager::registerScene(scene, [&](Scene&) { buildField(crowd, bullets); });
    LaunchOptions o;
    o.scene = scene;
    std::string err;
    if (!bench_support::startEngineAlone("mirelight-physics-bench", o, &err)) {
        state.SkipWithError(err.c_str());
        return;
    }
    runOneStep();  // the scene loads
    for (auto* b : SceneManager::findComponents<FlyingBullet>()) b->launch(true);
    for (int i = 0; i < 600; ++i) runOneStep();  // the crowd packs (12 s at 3 units a second)
    // How far out the crowd reaches: a hexagonal packing of n circles of
    // radius 0.5 fills a disc of radius about 0.525 * sqrt(n).
    std::vector<double> reach;
    for (auto* p : SceneManager::findComponents<Presser>()) reach.push_back(p->transform().position().xy().length());
    // The 99th percentile keeps a few stragglers from setting the figure. The formula gives about
    // 18.2 for 1200 and 25.7 for 2400, both inside the launch ring of 28.
    double crowdRadius = percentile(reach, 0.99);

    // The contact callbacks count during warm-up too, so the tally is zeroed only now.
    g_tally = {};
    g_times.stepMs.clear();
    g_times.dispatchMs.clear();
    g_times.totalMs.clear();
    g_times.recording = true;
    std::vector<double> frames;
    for (auto _ : state) {
        runOneStep();
        // Holds the time of the frame that stepped; frames without a step that runOneStep() passed
        // through are left out.
        frames.push_back(Engine::lastFrameTimings().total);
    }
    g_times.recording = false;
    size_t touching = PhysicsWorld::instance().touchingCount();
    Engine::shutdown();
    // The systems are static and are added again by the next argument set, so they are taken out
    // here.
    Engine::removeSystem(&before);
    Engine::removeSystem(&between);
    Engine::removeSystem(&after);

    // Steps, not frames: a frame that ran two steps adds two entries, and the contact counts cover
    // both.
    double steps = static_cast<double>(g_times.totalMs.size());
    bench_support::reportFrames(state, frames);
    state.counters["total_ms_median"] = percentile(g_times.totalMs, 0.5);
    state.counters["total_ms_p95"] = percentile(g_times.totalMs, 0.95);
    state.counters["step_ms_median"] = percentile(g_times.stepMs, 0.5);
    state.counters["dispatch_ms_median"] = percentile(g_times.dispatchMs, 0.5);
    state.counters["touching_pairs"] = static_cast<double>(touching);
    state.counters["crowd_radius"] = crowdRadius;
    state.counters["stays_per_step"] = static_cast<double>(g_tally.collisionStays) / steps;
    state.counters["hits_per_step"] = static_cast<double>(g_tally.bulletHits) / steps;
    std::printf(
        "crowd %d + %d bullets: step+dispatch median %.3f ms, p95 %.3f ms (step %.3f, dispatch %.3f); "
        "crowd radius %.1f, %zu touching pairs, %.0f collision stays, %.1f bullet hits, %.1f relaunches "
        "per step\n",
        crowd, bullets, percentile(g_times.totalMs, 0.5), percentile(g_times.totalMs, 0.95),
        percentile(g_times.stepMs, 0.5), percentile(g_times.dispatchMs, 0.5), crowdRadius, touching,
        static_cast<double>(g_tally.collisionStays) / steps, static_cast<double>(g_tally.bulletHits) / steps,
        static_cast<double>(g_tally.relaunches) / steps);
}

}  // namespace

// Against the first set, the second doubles the crowd and the third takes the bullets away, which
// separates the cost of the two.
BENCHMARK(BM_PhysicsCrowd)
    ->Args({1200, 300})
    ->Args({2400, 300})
    ->Args({1200, 0})
    ->Iterations(500)
    ->Unit(benchmark::kMillisecond);
