/*
 * Loads the "Init" scene additively, then has SceneFlow and RunRecord register their reports.
 */
#include "Flow/Initialize.h"

#include "Core/RunRecord.h"
#include "Core/SceneFlow.h"
#include "engine/core/SceneManager.h"

namespace Quillbrook::Mirelight {

void Startup::RuntimeInitialize() {
    engine::SceneManager::loadSceneAdditive("Init");
    SceneFlow::RegisterReport();
    RunRecord::RegisterReport();
}

}  // namespace Quillbrook::Mirelight
