#include "Scenes/SceneRegistry.h"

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
    // The boot screen lands with the title issue; until then it is an empty scene.
    SceneManager::registerScene("Boot", [](engine::Scene&) {});
    registerTestScenes();
}

}  // namespace Quillbrook::Mirelight
