#pragma once
// Starts the real game headless in a scene ("Stage1": stage 0 unless told,
// character 0) for a benchmark, in a data folder of its own, and runs the
// first frames. Engine benchmarks start with startEngineAlone (BenchEngine.h).
#include <filesystem>
#include <string>
#include <utility>

#include "Core/GameManager.h"
#include "Game.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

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

}  // namespace bench_support
