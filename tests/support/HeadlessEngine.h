#pragma once
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"

namespace testing_support {

// A temporary folder removed when the object goes.
class TempDir {
public:
    TempDir() {
        static int counter = 0;
        path_ = std::filesystem::temp_directory_path() /
                ("mirelight-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    std::string str() const { return path_.string(); }
    std::filesystem::path path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Runs the engine headless on one scene built by the test.
class HeadlessEngine {
public:
    explicit HeadlessEngine(std::function<void(engine::Scene&)> builder, engine::LaunchOptions options = {}) {
        static int counter = 0;
        scene_ = "TestScene" + std::to_string(counter++);
        engine::SceneManager::registerScene(scene_, std::move(builder));
        options.headless = true;
        options.scene = scene_;
        if (options.dataDir.empty()) options.dataDir = dir_.str();
        // The engine alone: a game registered by an earlier test in this
        // process (its start-up content, its layer table) stays out of it.
        engine::Engine::setStartupHook({});
        engine::Log::setEcho(false);
        std::string error;
        started_ = engine::Engine::start(options, &error);
        EXPECT_TRUE(started_) << error;
    }
    ~HeadlessEngine() {
        if (started_) engine::Engine::shutdown();
        engine::Log::setEcho(true);
    }
    void frames(int n) { engine::Engine::runFrames(n); }
    const std::string& sceneName() const { return scene_; }
    const TempDir& dir() const { return dir_; }

private:
    TempDir dir_;
    std::string scene_;
    bool started_ = false;
};

}  // namespace testing_support
