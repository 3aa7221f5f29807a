#pragma once
#include <gtest/gtest.h>

#include <string>

#include "Core/GameManager.h"
#include "Game.h"
#include "Run/Player.h"
#include "Spawner/SpawnerBase.h"
#include "Weapons/Weapon.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/storage/SaveStore.h"
#include "engine/storage/SettingsStore.h"
#include "support/HeadlessEngine.h"

namespace testing_support {

// The real game, headless, started in one scene with its own data folder.
class GameRun {
public:
    explicit GameRun(const std::string& scene = "Stage1", engine::LaunchOptions options = {}, int playerId = 0,
                     int stageId = 0) {
        // Every time: an engine-only test in between takes the start-up hook away.
        Quillbrook::Mirelight::registerGame();
        options.headless = true;
        options.scene = scene;
        if (options.dataDir.empty()) options.dataDir = dir_.str();
        engine::Log::setEcho(false);
        std::string error;
        started_ = engine::Engine::start(options, &error);
        EXPECT_TRUE(started_) << error;
        // The start reset every game static; the scene is built in the first
        // frame, with this character on this stage (any number: tests try
        // out-of-range ones too).
        Quillbrook::Mirelight::GameManager::playerId = playerId;
        Quillbrook::Mirelight::GameManager::StageId = stageId;
        if (started_) engine::Engine::runFrames(1);
    }
    ~GameRun() {
        if (started_) engine::Engine::shutdown();
        engine::SaveStore::resetGlobal();  // the data folder goes with this object
        engine::SettingsStore::resetGlobal();
        engine::Log::setEcho(true);
    }
    void frames(int n) { engine::Engine::runFrames(n); }
    Quillbrook::Mirelight::GameManager& gm() { return *Quillbrook::Mirelight::GameManager::instance; }
    const TempDir& dir() const { return dir_; }

private:
    TempDir dir_;
    bool started_ = false;
};

// A stage that holds still for a test: no spawner, no weapons (kills would
// bring gems, a level-up window and a stopped clock) and a player who cannot fall.
inline void quietStage(Quillbrook::Mirelight::GameManager& gm) {
    if (gm.m_spwaner) gm.m_spwaner->setEnabled(false);
    gm.player->isInvinsible = true;
    for (auto& item : gm.levelUpItems) item.weapon.reset();
}

}  // namespace testing_support
