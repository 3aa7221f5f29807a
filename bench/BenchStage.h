#pragma once
// Starts the real game headless in a scene ("Stage1": stage 0, character 0)
// for a benchmark, in a data folder of its own, and runs the first frames.
#include <filesystem>
#include <string>
#include <utility>

#include "Core/GameManager.h"
#include "Game.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace bench_support {

// The game started in `scene`; false with the reason in *error when it did not start.
inline bool startScene(const std::string& scene, const std::string& folder, engine::LaunchOptions options,
                       std::string* error) {
    static bool registered = false;
    if (!registered) {
        Quillbrook::Mirelight::registerGame();
        registered = true;
    }
    auto dir = std::filesystem::temp_directory_path() / folder;
    std::filesystem::create_directories(dir);
    using Quillbrook::Mirelight::GameManager;
    GameManager::StageId = 0;
    GameManager::playerId = 0;
    GameManager::isTitleMode = false;
    options.headless = true;
    options.scene = scene;
    options.dataDir = dir.string();
    engine::Log::setEcho(false);
    if (!engine::Engine::start(options, error)) return false;
    engine::Engine::runFrames(2);  // the scene loads and, in a stage, the run starts
    return true;
}

inline bool startStage1(const std::string& folder, engine::LaunchOptions options, std::string* error) {
    return startScene("Stage1", folder, std::move(options), error);
}

}  // namespace bench_support
