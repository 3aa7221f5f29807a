/*
 * Gives SceneManager the stage, init and home builders under fixed names, then lets the flow and
 * test groups add theirs; the strings are the keys under which scenes are found.
 */
#include "Scenes/SceneRegistry.h"

#include "Scenes/Flow/FlowScenes.h"
#include "Scenes/Flow/InitScene.h"
#include "Scenes/Hub/HomeScene.h"
#include "Scenes/Run/Stage1Scene.h"
#include "Scenes/Tools/TestScenes.h"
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
