#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Field/EnemyMoveType.h"
#include "engine/render/Sprite.h"

namespace Quillbrook::Mirelight {
class AnimationAssets;
class SpriteData;
}  // namespace Quillbrook::Mirelight

namespace Quillbrook::Mirelight {

// One enemy kind (authoring data). Its position in the enemy list is the id
// that spawners and boss routines use.
class EnemyData {
public:
    using MoveType = EnemyMoveType;

    // Editor aid: the kind's whole sprite family, a sprite set of the
    // animation assets named in the file (none when the file names none).
    // The game never plays from it.
    const SpriteData* spriteData = nullptr;
    std::vector<engine::Sprite> sprites;      // walking frames, at least one
    std::vector<engine::Sprite> dmgSprites;   // knocked-back frames, at least one
    std::vector<engine::Sprite> deadSprites;  // death frames, may be empty
    bool isBoss = false;
    bool isFlying = false;
    int Weight = 1;
    bool isBig = false;
    float scale = 1;
    float moveSpeed = 1;
    float health = 10;
    float atk = 10;
    float colSize = 1;
    MoveType moveType = MoveType::Default;
    bool isHitAndDead = false;
    bool isIgnoreOutArea = false;
    // Seconds the kind lives before it leaves the field by itself (0: until
    // killed). What bosses make has one, so a long fight cannot pile it up.
    float aliveTime = 0;

    // The list slot holds no kind (a null entry in the file).
    bool empty = false;
};

// Every enemy kind, indexed by id.
class EnemyDataList {
public:
    std::vector<EnemyData> List;
    // Where the records' spriteData names are looked up; the game's own
    // animation assets when none is set.
    const AnimationAssets* spriteSets = nullptr;

    // Reads {"enemies": [...]}; a null entry is kept as an empty slot. False
    // with a message naming the entry on bad data.
    bool load(const nlohmann::json& json, std::string* error);
    bool loadFile(const std::string& path, std::string* error);
    // The list of assets/data/enemies.json, loaded at start-up.
    static const EnemyDataList& main();
    static bool loadMain(const std::string& assetsRoot, std::string* error);
};

}  // namespace Quillbrook::Mirelight
