#pragma once
#include <filesystem>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/LaunchOptions.h"
#include "engine/core/Log.h"

namespace bench_support {

// Starts the engine headless without the game (no start-up content, the
// engine's own layer table), in a data folder of its own unless one is given:
// a game benchmark earlier in the same process stays out of the figures.
inline bool startEngineAlone(const std::string& folder, engine::LaunchOptions options, std::string* error) {
    engine::Engine::setStartupHook({});
    if (options.dataDir.empty()) {
        auto dir = std::filesystem::temp_directory_path() / folder;
        std::filesystem::create_directories(dir);
        options.dataDir = dir.string();
    }
    options.headless = true;
    engine::Log::setEcho(false);
    return engine::Engine::start(options, error);
}

}  // namespace bench_support
