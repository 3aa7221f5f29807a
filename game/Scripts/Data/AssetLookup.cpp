#include "Data/AssetLookup.h"

#include <fstream>
#include <sstream>

#include "engine/render/SpriteLibrary.h"

namespace Quillbrook::Mirelight {

std::string assetsRoot() { return engine::SpriteLibrary::defaultRoot(); }

engine::Sprite lookupSprite(const std::string& name, std::string* error) {
    engine::Sprite s = engine::SpriteLibrary::find(name);
    if (!s && error) *error = "no sprite named '" + name + "'";
    return s;
}

bool readJsonFile(const std::string& path, nlohmann::json& out, std::string* error) {
    std::ifstream f(path);
    if (!f) {
        if (error) *error = path + ": cannot be read";
        return false;
    }
    std::stringstream ss;
    ss << f.rdbuf();
    const std::string text = ss.str();
    // The library reports the byte where parsing failed only through its
    // exception; turn it into a line number for the author.
    try {
        out = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        size_t upTo = std::min(e.byte, text.size());
        int line = 1;
        for (size_t i = 0; i + 1 < upTo; ++i) line += text[i] == '\n';
        if (error) *error = path + ":" + std::to_string(line) + ": not valid JSON";
        return false;
    }
    return true;
}

}  // namespace Quillbrook::Mirelight
