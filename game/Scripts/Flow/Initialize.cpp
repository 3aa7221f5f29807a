#include "Flow/Initialize.h"

#include "Core/SceneFlow.h"
#include "engine/core/SceneManager.h"

namespace Quillbrook::Mirelight {

void Startup::RuntimeInitialize() {
    engine::SceneManager::loadSceneAdditive("Init");
    SceneFlow::RegisterReport();
}

}  // namespace Quillbrook::Mirelight
