/*
 * Checks that a hub destination exists before loading it, and logs the missing scene even when the
 * fallback can take its place.
 */
#include "Hub/HubSceneLoad.h"

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"

namespace Quillbrook::Mirelight {

bool LoadHubDestination(const std::string& scene, const std::string& fallback) {
    std::string next = scene;
    if (!engine::SceneManager::hasScene(next)) {
        engine::Log::error("Scene '" + next + "' does not exist yet");
        if (fallback.empty() || !engine::SceneManager::hasScene(fallback)) return false;
        next = fallback;
    }
    engine::SceneManager::loadScene(next);
    return true;
}

}  // namespace Quillbrook::Mirelight
