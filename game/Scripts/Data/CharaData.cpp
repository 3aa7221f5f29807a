/*
 * Fills the character list from JSON, checking each record before it is added. loadMain reads the
 * data file straight into one shared list, which main() then hands out as read-only.
 */
#include "Data/CharaData.h"

#include "Data/AssetLookup.h"
#include "Data/JsonFields.h"

namespace Quillbrook::Mirelight {

// Clears the list first and adds as it goes, so after false it holds only the records before the
// bad one: an error in character 2 leaves 0 and 1.
bool CharaDataList::load(const nlohmann::json& json, std::string* error) {
    List.clear();
    if (!json.is_object() || !json.contains("characters") || !json["characters"].is_array())
        return jsonFail(error, "expected an object with a \"characters\" array");
    int index = 0;
    for (const auto& j : json["characters"]) {
        CharaData c;
        JsonFields f(j, "character " + std::to_string(index), error);
        f.integer("id", c.id, true);
        f.sprite("thumb", c.thumb, true);
        f.text("charaName", c.charaName, true);
        f.text("charaNameEn", c.charaNameEn, true);
        f.sprites("sprites", c.sprites, true);
        f.sprite("deadSprite", c.deadSprite, true);
        f.text("weaponName", c.weaponName);
        f.text("descript", c.descript);
        f.text("descriptEn", c.descriptEn);
        f.integer("defaultWeaponId", c.defaultWeaponId, true);
        f.noOtherKeys();
        if (!f.ok()) return false;
        // Rules out gaps and duplicates, so an id can be used as an index into List; ids 0 and 2
        // in a row fail at character 1.
        if (c.id != index)
            return jsonFail(error, "character " + std::to_string(index) + ": id must equal its position");
        if (c.sprites.empty())
            return jsonFail(error, "character " + std::to_string(index) + ": sprites: needs a frame");
        List.push_back(std::move(c));
        ++index;
    }
    // An empty array passes the loop untouched and is refused here, so success means at least one
    // character.
    if (List.empty()) return jsonFail(error, "no characters");
    return true;
}

bool CharaDataList::loadFile(const std::string& path, std::string* error) { return loadListFile(*this, path, error); }

namespace {
CharaDataList& mainList() {
    static CharaDataList list;
    return list;
}
}  // namespace

const CharaDataList& CharaDataList::main() { return mainList(); }
bool CharaDataList::loadMain(const std::string& root, std::string* error) {
    return mainList().loadFile(root + "/data/characters.json", error);
}

}  // namespace Quillbrook::Mirelight
