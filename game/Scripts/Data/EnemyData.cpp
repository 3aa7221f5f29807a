/*
 * Turns the enemy JSON into a list whose index is the enemy id, and refuses the whole file at the
 * first bad entry. load() builds the records in a local list: JsonFields reads the fields, then
 * the sprite set, id, frames and numbers are checked, and a complete list is moved into List at
 * the end. One static list stands behind main() and loadMain(), so loadMain() has to succeed
 * before main() has kinds to offer.
 */
#include "Data/EnemyData.h"

#include "Data/AnimationAssets.h"
#include "Data/AssetLookup.h"
#include "Data/JsonFields.h"

namespace Quillbrook::Mirelight {
namespace {

// In the order of EnemyMoveType's values.
constexpr const char* kMoveTypes[] = {"Default", "Straight", "Straight_Rect", "FastAndSlow", "HomingMissle",
                                      "Boss1",   "Boss2",    "Boss3",         "Boss4"};

// Values the actor cannot work with: a kind born dead never dies, a body
// without mass or size breaks the physics step.
std::string badNumbers(const EnemyData& d) {
    // Written as !(x > 0) so that NaN, for which the comparison is false, is refused too.
    if (!(d.health > 0)) return "health must be above 0";
    if (!(d.scale > 0)) return "scale must be above 0";
    if (!(d.colSize > 0)) return "colSize must be above 0";
    if (d.Weight < 1) return "Weight must be 1 or more";
    if (!(d.moveSpeed >= 0)) return "moveSpeed must not be negative";
    if (!(d.aliveTime >= 0)) return "aliveTime must not be negative";
    return {};
}

}  // namespace

bool EnemyDataList::load(const nlohmann::json& json, std::string* error) {
    // Cleared before the first check, so a failed load leaves the list empty instead of keeping
    // the former kinds.
    List.clear();
    if (!json.is_object() || !json.contains("enemies") || !json["enemies"].is_array())
        return jsonFail(error, "expected an object with an \"enemies\" array");
    std::vector<EnemyData> list;
    int index = 0;
    for (const auto& j : json["enemies"]) {
        const std::string where = "enemy " + std::to_string(index);
        EnemyData d;
        if (j.is_null()) {
            // An empty id is played as kind 0, so kind 0 itself must be real.
            if (index == 0)
                return jsonFail(error, where + ": the first entry cannot be empty (empty ids fall back to it)");
            // The empty slot keeps later ids in step: in [kind, null, kind] the last entry has
            // position 2 and must carry id 2.
            d.empty = true;
            list.push_back(std::move(d));
            ++index;
            continue;
        }
        JsonFields f(j, where, error);
        // -1 equals no position, so an id that was not filled in cannot pass the check further
        // down.
        int id = -1, moveType = 0;
        std::string spriteSet;
        f.integer("id", id, true);
        f.text("spriteData", spriteSet);
        f.sprites("sprites", d.sprites, true);
        f.sprites("dmgSprites", d.dmgSprites, true);
        f.sprites("deadSprites", d.deadSprites);
        f.boolean("isBoss", d.isBoss);
        f.boolean("isFlying", d.isFlying);
        f.integer("Weight", d.Weight);
        f.boolean("isBig", d.isBig);
        f.number("scale", d.scale);
        f.number("moveSpeed", d.moveSpeed);
        f.number("health", d.health);
        f.number("atk", d.atk);
        f.number("colSize", d.colSize);
        f.enumeration("moveType", moveType, kMoveTypes);
        f.boolean("isHitAndDead", d.isHitAndDead);
        f.boolean("isIgnoreOutArea", d.isIgnoreOutArea);
        f.number("aliveTime", d.aliveTime);
        f.noOtherKeys();
        // Tested before moveType is cast and the sprite set is looked up, so neither step works on
        // fields that failed to read.
        if (!f.ok()) return false;
        d.moveType = static_cast<EnemyMoveType>(moveType);
        if (!spriteSet.empty()) {
            // A caller can set spriteSets to search other assets than the game's own. The record
            // stores a plain pointer and does not own the set.
            d.spriteData = (spriteSets ? *spriteSets : AnimationAssets::main()).spriteSet(spriteSet);
            if (!d.spriteData) return jsonFail(error, where + ": spriteData: no sprite set named '" + spriteSet + "'");
        }
        // The list is indexed by id, so a gap or a swapped pair would hand out the wrong kind.
        if (id != index) return jsonFail(error, where + ": id " + std::to_string(id) + " must equal its position");
        if (d.sprites.empty()) return jsonFail(error, where + ": sprites: needs a frame");
        if (d.dmgSprites.empty()) return jsonFail(error, where + ": dmgSprites: needs a frame");
        if (std::string why = badNumbers(d); !why.empty()) return jsonFail(error, where + ": " + why);
        list.push_back(std::move(d));
        ++index;
    }
    if (list.empty()) return jsonFail(error, "no enemies");
    List = std::move(list);
    return true;
}

bool EnemyDataList::loadFile(const std::string& path, std::string* error) { return loadListFile(*this, path, error); }

namespace {
EnemyDataList& mainList() {
    static EnemyDataList list;
    return list;
}
}  // namespace

const EnemyDataList& EnemyDataList::main() { return mainList(); }
bool EnemyDataList::loadMain(const std::string& root, std::string* error) {
    return mainList().loadFile(root + "/data/enemies.json", error);
}

}  // namespace Quillbrook::Mirelight
