#include "Scenes/SceneRegistry.h"

#include "Scenes/HomeScene.h"
#include "Scenes/InitScene.h"
#include "Scenes/Stage1Scene.h"
#include "Scenes/TestScenes.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"

namespace Quillbrook::Mirelight {

void registerScenes() {
    using engine::SceneManager;
    SceneManager::registerScene("Init", buildInitScene);
    SceneManager::registerScene("Stage1", buildStage1Scene);
    SceneManager::registerScene("Home", buildHomeScene);
    // The boot and title screens are not built yet: until they are, starting
    // the game goes straight into a run of the first stage.
    SceneManager::registerScene("Boot", [](engine::Scene&) { SceneManager::loadScene("Stage1"); });
    registerTestScenes();
}

}  // namespace Quillbrook::Mirelight
