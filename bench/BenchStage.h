#pragma once
// Starts the real game headless in a scene ("Stage1": stage 0 unless told,
// character 0) for a benchmark, in a data folder of its own, and runs the
// first frames. Engine benchmarks start with startEngineAlone (BenchEngine.h).
#include <cmath>
#include <filesystem>
#include <string>
#include <utility>

#include "Core/GameManager.h"
#include "Core/PoolManager.h"
#include "Field/Enemy.h"
#include "Game.h"
#include "Run/Player.h"
#include "Spawner/SpawnerBase.h"
#include "Weapons/Weapon.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"

namespace bench_support {

// The game started in `scene` on stage `stageId`; false with the reason in
// *error when it did not start.
inline bool startScene(const std::string& scene, const std::string& folder, engine::LaunchOptions options,
                       std::string* error, int stageId = 0) {
    // Every time: an engine-only benchmark in between takes the start-up hook away.
    Quillbrook::Mirelight::registerGame();
    auto dir = std::filesystem::temp_directory_path() / folder;
    std::filesystem::create_directories(dir);
    options.headless = true;
    options.scene = scene;
    options.dataDir = dir.string();
    engine::Log::setEcho(false);
    if (!engine::Engine::start(options, error)) return false;
    // The start reset the game's statics; the scene is built in the first frame.
    Quillbrook::Mirelight::GameManager::StageId = stageId;
    engine::Engine::runFrames(2);  // the scene loads and, in a stage, the run starts
    return true;
}

inline bool startStage(const std::string& folder, engine::LaunchOptions options, int stageId, std::string* error) {
    return startScene("Stage1", folder, std::move(options), error, stageId);
}

inline bool startStage1(const std::string& folder, engine::LaunchOptions options, std::string* error) {
    return startStage(folder, std::move(options), 0, error);
}

// A run that only the benchmark moves: no spawner, no weapons, a player
// that cannot fall.
inline Quillbrook::Mirelight::GameManager& quietRun() {
    auto& gm = *Quillbrook::Mirelight::GameManager::instance;
    if (gm.m_spwaner) gm.m_spwaner->setEnabled(false);
    for (auto& item : gm.levelUpItems) item.weapon.reset();
    gm.player->isInvinsible = true;
    return gm;
}

// n enemies of the stage's first kind from the pool, placed at random on a
// ring rMin to rMax units around the player before their life starts.
inline void spawnAround(Quillbrook::Mirelight::GameManager& gm, int n, float rMin, float rMax) {
    const engine::Vec3 p = gm.player->transform().position();
    for (int i = 0; i < n; ++i) {
        Quillbrook::Mirelight::Enemy* e = gm.pool->GetEnemy();
        const float a = engine::Random::range(0.0f, 6.2831853f), r = engine::Random::range(rMin, rMax);
        e->Place({p.x + r * std::cos(a), p.y + r * std::sin(a), 0});
        e->Init(0);
    }
}

}  // namespace bench_support
