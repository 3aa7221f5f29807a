// Resuming a ten-minute run, the two ways it could be done: putting back a
// safe point (what the game does) or replaying the run's seed and inputs at
// full speed. The run: stage 0, weapons on, the player walking a wide
// circle, ten minutes of game time (the crowd at the spawner's cap). The
// replay's floor is the CPU time its frames took (drawing left out); the
// safe point's cost is reading the save, checking it, building the stage
// and putting the run back. Pin it to one core (taskset -c N) for the
// figure of a phone-class CPU.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "Core/GameManager.h"
#include "Core/PoolManager.h"
#include "Core/RunRecord.h"
#include "Core/RunResume.h"
#include "Core/RunSnapshot.h"
#include "Core/Wallet.h"
#include "Run/Player.h"
#include "bench/BenchStage.h"
#include "bench/BenchStats.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/Keys.h"
#include "engine/storage/SaveStore.h"
#include "engine/storage/StoreWriter.h"

using namespace Quillbrook::Mirelight;

namespace {

// Taps Z every 20 frames, as the recorded runs do: it stops and closes a
// chest box's roulette, which would otherwise hold the run.
struct Tapper : engine::EngineSystem {
    int frame = 0;
    int order() const override { return -100000; }
    void beginFrame() override {
        const int k = frame++ % 20;
        if (k == 0) engine::Input::setKey(engine::Key::Z, true);
        if (k == 2) engine::Input::setKey(engine::Key::Z, false);
    }
};

// range(0): frames of play; range(1): 1 with the character's weapons (the
// crowd stays thin), 0 without (the crowd grows to the spawner's cap: the
// largest safe point and the dearest replay).
void BM_ResumeTenMinuteRun(benchmark::State& state) {
    const int frames = static_cast<int>(state.range(0));
    const bool weapons = state.range(1) != 0;
    std::string err;
    if (!bench_support::startStage1("mirelight-resume-bench", {}, &err)) {
        state.SkipWithError(err.c_str());
        return;
    }
    GameManager* gm = GameManager::instance;
    gm->maxGameTime = 100000;  // no boss ends the ten minutes
    gm->player->isInvinsible = true;
    gm->uiLevelUp = nullptr;  // levels come without stopping the run
    // A hand of picks, as ten minutes leave it: gear, and weapons or none.
    for (int item : {3, 3, 7, 8, 9, 12, 14}) gm->levelUpItems[item].OnClick();
    if (weapons)
        for (int item : {15, 19, 20}) gm->levelUpItems[item].OnClick();
    else
        for (auto& e : gm->levelUpItems) e.weapon.reset();

    Tapper tapper;
    engine::Engine::addSystem(&tapper);
    double replayCpuMs = 0;
    for (int f = 0; f < frames; ++f) {
        const double a = engine::Time::time() * 2 * 3.14159265 / 20.0;
        engine::Input::setScriptAxis("Horizontal", static_cast<float>(std::cos(a)));
        engine::Input::setScriptAxis("Vertical", static_cast<float>(std::sin(a)));
        const double c0 = bench_support::threadCpuMs();
        engine::Engine::runFrame();
        replayCpuMs += bench_support::threadCpuMs() - c0;
    }
    engine::Engine::removeSystem(&tapper);
    gm = GameManager::instance;
    const float clock = gm->gameTime;
    const int enemies = gm->enemyCount;
    const int gems = gm->pool ? gm->pool->expCount : 0;

    auto t0 = std::chrono::steady_clock::now();
    auto taken = RunSnapshot::Take(*gm, Wallet::RunCoins);
    const double captureMs = bench_support::ms(std::chrono::steady_clock::now() - t0);
    t0 = std::chrono::steady_clock::now();
    const size_t bytes = RunSnapshot::ToJson(*taken).dump().size();
    const double jsonMs = bench_support::ms(std::chrono::steady_clock::now() - t0);
    RunRecord::WriteSafePoint(std::move(taken));
    engine::StoreWriter::flush();
    RunRecord::StopRecording();  // the process is gone from here on

    double resumeMs = 0, restoreFrameMs = 0;
    for (auto _ : state) {
        // A new start: on the boot screen, the stage gone with the process.
        state.PauseTiming();
        engine::SceneManager::loadScene("Boot");
        engine::Engine::runFrames(2);
        state.ResumeTiming();
        t0 = std::chrono::steady_clock::now();
        engine::SaveStore::resetGlobal();  // a new start reads the save...
        (void)engine::SaveStore::global();
        RunRecord::FoldAtStart();  // ...checks the safe point...
        RunResume::Continue();     // ...and builds the stage with the run in it
        for (int i = 0; i < 10 && !(GameManager::instance && GameManager::instance->isResumedRun); ++i) {
            engine::Engine::runFrame();
            restoreFrameMs = engine::Engine::lastFrameTimings().total;
        }
        resumeMs = bench_support::ms(std::chrono::steady_clock::now() - t0);
        if (!GameManager::instance || !GameManager::instance->isResumedRun) {
            const std::string why = "the run did not resume: " + RunRecord::Refusal();
            state.SkipWithError(why.c_str());
            break;
        }
        state.SetIterationTime(resumeMs / 1000.0);
        // Offered again for the next iteration.
        engine::Engine::runFrame();
        RunRecord::WriteSafePoint(RunSnapshot::Take(*GameManager::instance, Wallet::RunCoins));
        engine::StoreWriter::flush();
        RunRecord::StopRecording();
    }
    const int restoredEnemies = GameManager::instance ? GameManager::instance->enemyCount : 0;
    engine::Engine::shutdown();

    state.counters["replay_s"] = replayCpuMs / 1000.0;
    state.counters["resume_ms"] = resumeMs;
    state.counters["restore_frame_ms"] = restoreFrameMs;
    state.counters["capture_ms"] = captureMs;
    state.counters["json_ms"] = jsonMs;
    state.counters["snapshot_kb"] = static_cast<double>(bytes) / 1024.0;
    state.counters["enemies"] = enemies;
    std::printf(
        "resume after %.0f s of play (%d enemies, %d gems; %d put back): replaying it would take at least %.1f s "
        "of CPU; the safe point (%.1f KB, taken in %.3f ms on the game thread, made JSON in %.2f ms on the "
        "writer's) resumes in %.1f ms (the frame that puts it back: %.1f ms)\n",
        clock, enemies, gems, restoredEnemies, replayCpuMs / 1000.0, static_cast<double>(bytes) / 1024.0, captureMs,
        jsonMs, resumeMs, restoreFrameMs);
}

}  // namespace

// Ten minutes at 60 frames a second.
BENCHMARK(BM_ResumeTenMinuteRun)
    ->Args({36000, 1})
    ->Args({36000, 0})
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
