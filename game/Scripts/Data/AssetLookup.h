#pragma once
#include <string>

#include <nlohmann/json.hpp>

#include "engine/render/Sprite.h"

namespace Quillbrook::Mirelight {

// Where the game's authoring data lives (assets/ of the source tree unless
// MIRELIGHT_ASSETS points elsewhere).
std::string assetsRoot();

// A sprite named by authoring data; an unknown name is an error naming it.
engine::Sprite lookupSprite(const std::string& name, std::string* error);

// Reads a JSON file; false with "path: reason" on a missing or malformed file.
bool readJsonFile(const std::string& path, nlohmann::json& out, std::string* error);

}  // namespace Quillbrook::Mirelight
