/*
 * Sets the keep-screen-on flag every frame from the current run manager's state, and clears it
 * when the component is destroyed.
 */
#include "Core/ScreenAwakeScript.h"

#include "Core/GameManager.h"
#include "Run/Result.h"
#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"

namespace Quillbrook::Mirelight {

bool ScreenAwakeScript::RunIsLive(const GameManager* gm) {
    if (!gm || GameSettings::isTitleMode || gm->isHome) return false;
    // A result panel that is absent or inactive in the hierarchy leaves the run live.
    return !(gm->uiResult && gm->uiResult->object()->activeInHierarchy());
}

void ScreenAwakeScript::update() { engine::Application::setKeepScreenOn(RunIsLive(GameManager::instance)); }

void ScreenAwakeScript::onDestroy() { engine::Application::setKeepScreenOn(false); }

}  // namespace Quillbrook::Mirelight
