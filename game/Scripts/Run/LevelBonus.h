#pragma once

namespace Quillbrook::Mirelight {

class ItemDataList;

// The upgrade levels bought in the shop, one per stat; each keyed field is
// saved under "b_" + the number of the shop item that raises it.
class LevelBonus {
public:
    int health = 0;          // "b_14"
    int reload = 0;          // no key
    int damage = 0;          // "b_9"
    int moveSpeed = 0;       // "b_3"
    int coolTime = 0;        // "b_11"
    int healPower = 0;       // "b_10"
    int plusBulletNum = 0;   // "b_12"
    int caputureArea = 0;    // "b_8"
    int bulletSize = 0;      // "b_7"
    int bulletLifeTime = 0;  // no key
    int expBonus = 0;        // "b_13"
    int moneyBonus = 0;      // "b_29"

    // Reads every keyed field, each within 0..its shop item's maxLevel in the
    // catalogue (the game's catalogue unless one is given).
    void Load();
    void Load(const ItemDataList& catalogue);
    void Save() const;
};

}  // namespace Quillbrook::Mirelight
