/*
 * Tracks one item's progress through a run and applies each taking of it. In OnClick, the first
 * taking of a weapon or gear item creates the object and leaves level at 0; later ones raise level
 * and pass new values on. Heal items act on GameManager at once and leave level alone. CalcData
 * turns an opened item's level into bonuses on the caller's PlayerStatus.
 */
#include "Items/LevelUpItemData.h"

#include <algorithm>

#include "Core/GameManager.h"
#include "Data/ItemData.h"
#include "Items/Gear.h"
#include "Run/PlayerStatus.h"
#include "Weapons/Weapon.h"

namespace Quillbrook::Mirelight {

LevelUpItemData::LevelUpItemData(const ItemData* data) : itemData(data) {}
// Defined here, where Gear and Weapon are complete types, since unique_ptr needs that to delete
// them.
LevelUpItemData::~LevelUpItemData() = default;
LevelUpItemData::LevelUpItemData(LevelUpItemData&&) noexcept = default;
LevelUpItemData& LevelUpItemData::operator=(LevelUpItemData&&) noexcept = default;

bool LevelUpItemData::IsMaxLevel() const {
    if (itemData->itemType == ItemData::ItemType::Heal) return false;
    // With five damages entries the top level is 4. Below the top, damages[level] is a valid
    // index, which the gear branch of OnClick relies on.
    return level + 1 >= static_cast<int>(itemData->damages.size());
}

bool LevelUpItemData::IsAppearLevel(int playerLevel) const { return playerLevel >= itemData->appearLevel; }

void LevelUpItemData::OnClick() {
    if (IsMaxLevel()) return;
    const ItemData& d = *itemData;
    GameManager* gm = GameManager::instance;
    switch (d.itemType) {
    case ItemData::ItemType::Melee:
    case ItemData::ItemType::Range:
        if (!isOpen) {
            weapon = std::make_unique<Weapon>();
            weapon->Init(d);
            isOpen = true;
        } else {
            ++level;
            // Sums up from the base values each time: base 10 with damages 2 and 3 gives 15 at
            // level 2.
            float damage = d.baseDamage;
            int count = d.baseCount, pene = d.basePene;
            for (int i = 0; i < level; ++i) {
                damage += i < static_cast<int>(d.damages.size()) ? d.damages[i] : 0.0f;
                count += i < static_cast<int>(d.counts.size()) ? d.counts[i] : 0;
                if (i < static_cast<int>(d.penes.size())) pene += d.penes[i];
            }
            weapon->LevelUp(damage, count, pene);
        }
        break;
    case ItemData::ItemType::Glove:
    case ItemData::ItemType::Shoe:
        if (d.itemId == 14 && gm) gm->health = std::min(gm->health + 10.0f, static_cast<float>(gm->status.health));
        if (!isOpen) {
            gear = std::make_unique<Gear>();
            gear->Init(d);
            isOpen = true;
        } else {
            // Reads the entry before raising level, so the first upgrade uses damages[0], as the
            // weapon branch does.
            gear->LevelUp(d.damages[level]);
            ++level;
        }
        break;
    case ItemData::ItemType::Heal:
        if (!gm) break;
        switch (d.itemId) {
        case 4:
            gm->health = std::min(gm->health + gm->status.health / 4.0f, static_cast<float>(gm->status.health));
            break;
        case 17: gm->getAllTime = 2; break;
        case 18: gm->getAllNotingTime = 2; break;
        case 21: gm->AddMoney(300); break;
        case 28:
            // OnClick makes weapons for Melee and Range items alone, so this does not re-enter the
            // heal branch; weapons at top level stay unchanged.
            for (auto& entry : gm->levelUpItems)
                if (entry.weapon) entry.OnClick();
            break;
        case 30: gm->AddMoney(1500); break;
        default: break;
        }
        break;
    }
    if (gm) gm->OnGetItem();
}

// Adds to what the status already holds, so a second call on the same status counts the item
// twice. Base 10 with counts 5 and 5 adds 20 at level 2.
void LevelUpItemData::CalcData(PlayerStatus& s) const {
    if (!isOpen) return;
    const ItemData& d = *itemData;
    int amount = d.baseCount;
    for (int i = 0; i < level && i < static_cast<int>(d.counts.size()); ++i) amount += d.counts[i];
    switch (d.itemId) {
    case 3: s.moveSpeed += amount; break;
    case 7: s.bulletSize += amount; break;
    case 8: s.caputureArea += amount; break;
    case 9: s.damage += amount; break;
    case 10: s.healPower += amount; break;
    case 11: s.coolTime += amount; break;
    case 12: s.plusBulletNum += amount; break;
    case 13: s.expBonus += amount; break;
    case 14: s.health += amount; break;
    case 29: s.moneyBonus += amount; break;
    default: break;
    }
}

std::string LevelUpItemData::GetDescriptText() const { return itemData->GetDescriptText(level, *this); }

}  // namespace Quillbrook::Mirelight
