#include "Game.h"

#include "Scenes/SceneRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"

namespace Quillbrook::Mirelight {

void registerGame() {
    registerScenes();
    engine::Engine::setStartupHook([](std::string*) {
        // "Init" holds what survives every scene change (audio, input).
        engine::SceneManager::loadSceneAdditive("Init");
        return true;
    });
    engine::Engine::setBootScene("Boot");
}

}  // namespace Quillbrook::Mirelight
