#include "Scenes/Flow/FlowScenes.h"

#include "engine/core/SceneManager.h"

namespace Quillbrook::Mirelight {

void registerFlowScenes() {
    using engine::SceneManager;
    SceneManager::registerScene("Boot", buildBootScene);
    SceneManager::registerScene("Title", buildTitleScene);
    SceneManager::registerScene("EventUI", buildEventUIScene);
    SceneManager::registerScene("ending", buildIntroCardScene);
    SceneManager::registerScene("ending2", buildCreditsScene);
    // The event scenes come with the gallery; until the last stage's victory
    // event exists, a plain card stands in for it so the way to the credits
    // plays. The real scene replaces it, registered before or after this.
    if (!SceneManager::hasScene("4_0_n")) SceneManager::registerScene("4_0_n", buildStandInEventScene);
}

}  // namespace Quillbrook::Mirelight
