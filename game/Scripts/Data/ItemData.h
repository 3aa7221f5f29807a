#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Data/AssetLookup.h"
#include "engine/core/Prefab.h"
#include "engine/render/Sprite.h"

namespace Quillbrook::Mirelight {

class LevelUpItemData;

// One item of the catalogue (authoring data). `itemId` equals its position.
class ItemData {
public:
    enum class ItemType { Melee = 0, Range = 1, Glove = 2, Shoe = 3, Heal = 4 };
    enum class WeaponBulletType { ShotGun = 0, MachineGun = 1 };

    bool isEnable = true;
    ItemType itemType = ItemType::Melee;
    int itemId = 0;
    std::string itemName;
    std::string itemNameEn;
    std::string itemDescBase;
    std::string itemDescBaseEn;
    engine::Sprite itemIcon;
    bool isChestBoxOnly = false;
    bool isUsing = false;
    bool isRandomPos = false;
    float baseDamage = 0;
    int baseCount = 0;
    int basePene = 0;
    std::vector<float> damages;
    std::vector<int> counts;
    std::vector<int> penes;
    const engine::Prefab* projectile = nullptr;
    engine::Sprite hand;
    float coolTime = 0.5f;
    bool isLevelUp = false;
    int buyCost = 0;
    int maxLevel = 0;
    int appearLevel = 0;
    int ex_up_param = 5;
    WeaponBulletType weaponBulletType = WeaponBulletType::ShotGun;

    std::string GetItemName() const;
    // Shop description.
    std::string GetDescriptText() const;
    // Offer description at `level` for the run state `itemData`.
    std::string GetDescriptText(int level, const LevelUpItemData& itemData) const;
    // Shop prices; a price past the largest int stays at it (a table with a
    // huge buyCost sells for the most coins a wallet holds, never wraps).
    int CalcCost() const;
    int CalcAllCost() const;
    // The shop levels bought, as saved under "b_" + itemId, within 0..maxLevel:
    // a save edited by hand must not buy the run more than the shop sells.
    int BoughtCount() const;
    // Refunds every bought level and clears the count: exactly what was paid
    // (each level's price again by the same rule), or, when the wallet could
    // not take all of it, nothing at all and false.
    bool Reset() const;
    void CalcData(int) const {}
};

// The item catalogue.
class ItemDataList {
public:
    std::vector<ItemData> List;
    // Where the last load found its first bad record (for the error's line).
    JsonRecordAt errorAt;

    // Reads the catalogue from JSON; false with a message naming the entry on bad data.
    bool load(const nlohmann::json& json, std::string* error);
    bool loadFile(const std::string& path, std::string* error);
    // The catalogue of assets/data/items.json, loaded at start-up.
    static const ItemDataList& main();
    static bool loadMain(const std::string& assetsRoot, std::string* error);
};

}  // namespace Quillbrook::Mirelight
