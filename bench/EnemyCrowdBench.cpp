// The crowd at the heart of the game: 1,200 chasing enemies of the first
// stage packed around a standing player (no weapons, spawner off), timed per
// whole frame of the real Stage1 scene, headless, drawing through the
// recording renderer. The physics world's own step (Box2D and the crowd
// solver) is timed beside it, and how deep the packed circles overlap.
// MIRELIGHT_CROWD_SHOT=FILE.png also takes a picture of the packed crowd.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "Core/GameManager.h"
#include "Core/PoolManager.h"
#include "Field/Enemy.h"
#include "Game.h"
#include "Run/Player.h"
#include "Spawner/SpawnerBase.h"
#include "Weapons/Weapon.h"
#include "bench/BenchStage.h"
#include "bench/BenchStats.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Renderer.h"

using namespace Quillbrook::Mirelight;
using Clock = std::chrono::steady_clock;
using bench_support::ms;
using bench_support::percentile;

namespace {

// Brackets the physics world's step (its order is -100) and the contact dispatch.
struct PhysicsClock {
    Clock::time_point start;
    double frameMs = 0;
};
PhysicsClock g_physics;

class BeforeWorld : public engine::EngineSystem {
public:
    int order() const override { return -1000; }
    void physicsStep(float) override { g_physics.start = Clock::now(); }
};
class AfterWorld : public engine::EngineSystem {
public:
    int order() const override { return 1000; }
    void afterPhysicsStep() override { g_physics.frameMs += ms(Clock::now() - g_physics.start); }
};

// How deep the crowd's circles sink into each other: over every pair of
// enemies that overlap at all, the mean and the largest depth in units.
struct CrowdOverlap {
    double mean = 0, max = 0;
};
CrowdOverlap crowdOverlap(GameManager& gm) {
    struct Circle {
        engine::Vec2 c;
        float r;
    };
    std::vector<Circle> circles;
    for (Enemy* e : gm.pool->enemyLoop)
        if (e->object()->activeInHierarchy() && e->coll && e->coll->enabled())
            circles.push_back({e->coll->worldCenter(), e->coll->worldRadius()});
    CrowdOverlap o;
    int pairs = 0;
    for (size_t i = 0; i < circles.size(); ++i)
        for (size_t j = i + 1; j < circles.size(); ++j) {
            const float depth = circles[i].r + circles[j].r - (circles[i].c - circles[j].c).length();
            if (depth <= 0) continue;
            o.mean += depth;
            o.max = std::max(o.max, static_cast<double>(depth));
            ++pairs;
        }
    if (pairs > 0) o.mean /= pairs;
    return o;
}

void BM_Stage1Crowd(benchmark::State& state) {
    const int crowd = static_cast<int>(state.range(0));
    static BeforeWorld before;
    static AfterWorld after;
    engine::Engine::addSystem(&before);
    engine::Engine::addSystem(&after);

    std::string err;
    engine::LaunchOptions o;
    const char* shot = std::getenv("MIRELIGHT_CROWD_SHOT");
    if (shot) {  // the picture needs a window (offscreen OpenGL); the frame named is never reached
        o.screenshot = std::string(shot) + ".unused.png";
        o.screenshotFrame = 1 << 30;
    }
    if (!bench_support::startStage1("mirelight-enemy-crowd-bench", o, &err)) {
        state.SkipWithError(err.c_str());
        return;
    }
    GameManager& gm = *GameManager::instance;
    if (gm.m_spwaner) gm.m_spwaner->setEnabled(false);
    for (auto& item : gm.levelUpItems) item.weapon.reset();  // no weapons: nothing dies
    gm.player->isInvinsible = true;                          // and the run goes on

    // Scattered over a ring around the player, inside the relocation box.
    engine::Vec3 p = gm.player->transform().position();
    for (int i = 0; i < crowd; ++i) {
        Enemy* e = gm.pool->GetEnemy();
        float a = engine::Random::range(0.0f, 6.2831853f), r = engine::Random::range(4.0f, 16.0f);
        e->Place({p.x + r * std::cos(a), p.y + r * std::sin(a), 0});
        e->Init(0);
    }
    engine::Engine::runFrames(900);  // 15 s: the crowd packs

    std::vector<double> frames, stepFrames, physics, fixed, updates, render;
    for (auto _ : state) {
        g_physics.frameMs = 0;
        auto t0 = Clock::now();
        engine::Engine::runFrame();
        double f = ms(Clock::now() - t0);
        frames.push_back(f);
        const auto& parts = engine::Engine::lastFrameTimings();
        updates.push_back(parts.updates);
        render.push_back(parts.render);
        if (engine::Engine::lastFixedSteps() > 0) {
            stepFrames.push_back(f);
            physics.push_back(g_physics.frameMs);
            fixed.push_back(parts.fixedSteps);
        }
    }
    size_t touching = engine::PhysicsWorld::instance().touchingCount();
    const CrowdOverlap overlap = crowdOverlap(gm);
    if (shot) {
        // A picture of the packed crowd, for a person to compare schemes by.
        engine::Renderer::instance().captureNextFrame();
        engine::Engine::runFrame();
        std::string error;
        if (!engine::Renderer::savePng(engine::Renderer::instance().capturedFrame(), shot, &error))
            std::printf("no picture: %s\n", error.c_str());
    }
    int counted = gm.enemyCount;
    engine::Vec3 drift = gm.player->transform().position() - p;
    engine::Engine::shutdown();
    engine::Engine::removeSystem(&before);
    engine::Engine::removeSystem(&after);

    bench_support::reportFrames(state, frames);
    state.counters["step_frame_ms_median"] = percentile(stepFrames, 0.5);
    state.counters["physics_ms_median"] = percentile(physics, 0.5);
    state.counters["touching_pairs"] = static_cast<double>(touching);
    state.counters["overlap_mean"] = overlap.mean;
    state.counters["overlap_max"] = overlap.max;
    std::printf(
        "crowd %d (%d counted): whole frame median %.3f ms, p95 %.3f ms; frames with a physics step "
        "median %.3f ms: fixed steps %.3f (Box2D step + contact dispatch %.3f, so fixedUpdates and the "
        "rest %.3f), updates and routines %.3f, drawing %.3f; %zu touching pairs, overlap mean %.3f max %.3f "
        "units; player pushed %.1f units\n",
        crowd, counted, percentile(frames, 0.5), percentile(frames, 0.95), percentile(stepFrames, 0.5),
        percentile(fixed, 0.5), percentile(physics, 0.5), percentile(fixed, 0.5) - percentile(physics, 0.5),
        percentile(updates, 0.5), percentile(render, 0.5), touching, overlap.mean, overlap.max,
        std::sqrt(drift.x * drift.x + drift.y * drift.y));
}

}  // namespace

BENCHMARK(BM_Stage1Crowd)->Arg(1200)->Iterations(600)->Unit(benchmark::kMillisecond);
