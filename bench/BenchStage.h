#pragma once
// Starts the real game headless in "Stage1" (stage 0 unless told, character 0) for a
// benchmark, in a data folder of its own, and runs the first frames.
#include <filesystem>
#include <string>
#include <utility>

#include "Core/GameManager.h"
#include "Game.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace bench_support {

// False with the reason in *error when the game did not start.
inline bool startStage(const std::string& folder, engine::LaunchOptions options, int stageId, std::string* error) {
    static bool registered = false;
    if (!registered) {
        Quillbrook::Mirelight::registerGame();
        registered = true;
    }
    auto dir = std::filesystem::temp_directory_path() / folder;
    std::filesystem::create_directories(dir);
    using Quillbrook::Mirelight::GameManager;
    GameManager::StageId = stageId;
    GameManager::playerId = 0;
    GameManager::isTitleMode = false;
    options.headless = true;
    options.scene = "Stage1";
    options.dataDir = dir.string();
    engine::Log::setEcho(false);
    if (!engine::Engine::start(options, error)) return false;
    engine::Engine::runFrames(2);  // the scene loads and the run starts
    return true;
}

inline bool startStage1(const std::string& folder, engine::LaunchOptions options, std::string* error) {
    return startStage(folder, std::move(options), 0, error);
}

}  // namespace bench_support
