#include "Game.h"

#include "Core/GameManager.h"
#include "GameFlags.h"
#include "GameStatics.h"
#include "GameStartup.h"
#include "SavedOptions.h"
#include "Scenes/SceneRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"

namespace Quillbrook::Mirelight {

void registerGame() {
    registerGameStatics();
    registerScenes();
    registerGameFlags();
    engine::Engine::setStartupHook([](std::string* error) {
        if (!loadGameAssets(error)) return false;
        // The coins are in memory before any scene could save them.
        GameManager::LoadMoney();
        // Until the title screen applies them, start-up does: a restart keeps every option.
        SavedOptions::ApplyAtStartup();
        // "Init" holds what survives every scene change (audio, input).
        engine::SceneManager::loadSceneAdditive("Init");
        return true;
    });
    engine::Engine::setBootScene("Boot");
}

}  // namespace Quillbrook::Mirelight
