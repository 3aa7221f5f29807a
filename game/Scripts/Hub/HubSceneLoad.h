#pragma once
#include <string>

namespace Quillbrook::Mirelight {

// Loads a scene the hub leads to. A scene that is not in the game (yet) is
// an error line; the fallback loads instead, or, without one, the hub stays.
// True when a load was queued.
bool LoadHubDestination(const std::string& scene, const std::string& fallback = "");

}  // namespace Quillbrook::Mirelight
