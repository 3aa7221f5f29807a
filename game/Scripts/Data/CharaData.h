/*
 * Holds the playable characters as plain records in a list indexed by id, with one shared instance
 * that loadMain fills and main() exposes as const.
 */
#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/render/Sprite.h"

namespace Quillbrook::Mirelight {

// One playable character (authoring data); `id` equals its position.
class CharaData {
public:
    int id = 0;
    engine::Sprite thumb;
    std::string charaName;
    std::string charaNameEn;
    std::vector<engine::Sprite> sprites;
    engine::Sprite deadSprite;
    std::string weaponName;
    std::string descript;
    std::string descriptEn;
    int defaultWeaponId = 0;
};

class CharaDataList {
public:
    // After a successful load it has at least one record, and each record has at least one frame
    // in `sprites`.
    std::vector<CharaData> List;

    bool load(const nlohmann::json& json, std::string* error);
    bool loadFile(const std::string& path, std::string* error);
    static const CharaDataList& main();
    static bool loadMain(const std::string& assetsRoot, std::string* error);
};

}  // namespace Quillbrook::Mirelight
