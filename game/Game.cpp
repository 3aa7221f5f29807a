#include "Game.h"

#include "Core/GameManager.h"
#include "GameFlags.h"
#include "GameStartup.h"
#include "Initialize.h"
#include "SavedOptions.h"
#include "Scenes/SceneRegistry.h"
#include "engine/core/Engine.h"

namespace Quillbrook::Mirelight {

void registerGame() {
    registerScenes();
    registerGameFlags();
    engine::Engine::setStartupHook([](std::string* error) {
        if (!loadGameAssets(error)) return false;
        // The coins are in memory before any scene could save them.
        GameManager::LoadMoney();
        // Before the first screen shows a text (the boot screen's language
        // included): a restart keeps every option.
        SavedOptions::ApplyAtStartup();
        Startup::RuntimeInitialize();
        return true;
    });
    engine::Engine::setBootScene("Boot");
}

}  // namespace Quillbrook::Mirelight
