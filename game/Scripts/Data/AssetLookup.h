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
// The file's text is kept in *text when asked for (to find lines in it).
bool readJsonFile(const std::string& path, nlohmann::json& out, std::string* error, std::string* text = nullptr);

// A place in a table file: element `index` of the top-level array `array`,
// and within it the key `key` (empty: the element itself).
struct JsonRecordAt {
    std::string array;
    int index = -1;
    std::string key;
};
// The 1-based line of that place in valid JSON text (of the element when
// it lacks the key); 0 when there is no such element.
int jsonLineOf(const std::string& text, const JsonRecordAt& at);

}  // namespace Quillbrook::Mirelight
