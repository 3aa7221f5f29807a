/*
 * Gives the scene manager a builder for each scene name, three directly and the others through the
 * flow and test helpers, so registerScenes must run before a scene is loaded by name.
 */
#include "Scenes/SceneRegistry.h"

#include "Scenes/FlowScenes.h"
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
    registerFlowScenes();
    registerTestScenes();
}

}  // namespace Quillbrook::Mirelight
