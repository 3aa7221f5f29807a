// The crowd at the heart of the game: 1,200 chasing enemies of the first
// stage packed around a standing player (no weapons, spawner off), timed per
// whole frame of the real Stage1 scene, headless, drawing through the
// recording renderer. The physics world's own step is timed beside it, so the
// share Box2D takes is visible.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "BenchStats.h"
#include "BenchStage.h"
#include "Core/GameManager.h"
#include "Core/PoolManager.h"
#include "Enemy.h"
#include "Game.h"
#include "Player.h"
#include "Spawner/SpawnerBase.h"
#include "Weapon.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/PhysicsWorld.h"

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

void BM_Stage1Crowd(benchmark::State& state) {
    const int crowd = static_cast<int>(state.range(0));
    static BeforeWorld before;
    static AfterWorld after;
    engine::Engine::addSystem(&before);
    engine::Engine::addSystem(&after);

    std::string err;
    if (!bench_support::startStage1("mirelight-enemy-crowd-bench", {}, &err)) {
        state.SkipWithError(err.c_str());
        return;
    }
    GameManager& gm = *GameManager::instance;
    if (gm.m_spwaner) gm.m_spwaner->setEnabled(false);
    for (auto& item : gm.levelUpItems) item.weapon.reset();  // no weapons: nothing dies
    gm.player->isInvinsible = true;                           // and the run goes on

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
    int counted = gm.enemyCount;
    engine::Vec3 drift = gm.player->transform().position() - p;
    engine::Engine::shutdown();
    engine::Engine::removeSystem(&before);
    engine::Engine::removeSystem(&after);

    state.counters["frame_ms_median"] = percentile(frames, 0.5);
    state.counters["frame_ms_p95"] = percentile(frames, 0.95);
    state.counters["step_frame_ms_median"] = percentile(stepFrames, 0.5);
    state.counters["physics_ms_median"] = percentile(physics, 0.5);
    state.counters["touching_pairs"] = static_cast<double>(touching);
    std::printf("crowd %d (%d counted): whole frame median %.3f ms, p95 %.3f ms; frames with a physics step "
                "median %.3f ms: fixed steps %.3f (Box2D step + contact dispatch %.3f, so fixedUpdates and the "
                "rest %.3f), updates and routines %.3f, drawing %.3f; %zu touching pairs; player pushed %.1f units\n",
                crowd, counted, percentile(frames, 0.5), percentile(frames, 0.95), percentile(stepFrames, 0.5),
                percentile(fixed, 0.5), percentile(physics, 0.5), percentile(fixed, 0.5) - percentile(physics, 0.5),
                percentile(updates, 0.5), percentile(render, 0.5), touching,
                std::sqrt(drift.x * drift.x + drift.y * drift.y));
}

}  // namespace

BENCHMARK(BM_Stage1Crowd)->Arg(1200)->Iterations(600)->Unit(benchmark::kMillisecond);
