/*
 * Holds one passive item's rate and, for a glove, pushes it into the weapons of the run's item
 * table whenever the gear is set up, levelled or applied again. Other types only store the rate.
 */
#include "Items/Gear.h"

#include "Core/GameManager.h"
#include "Weapons/Weapon.h"

namespace Quillbrook::Mirelight {

void Gear::Init(const ItemData& data) {
    m_itemData = &data;
    type = data.itemType;
    rate = data.damages.empty() ? 0.0f : data.damages[0];
    if (type == ItemData::ItemType::Glove) RateUp();
}

void Gear::LevelUp(float newRate) {
    rate = newRate;
    if (type == ItemData::ItemType::Glove) RateUp();
}

void Gear::ApplyGear() {
    if (type == ItemData::ItemType::Glove) RateUp();
}

void Gear::RateUp() {
    if (!GameManager::instance) return;
    for (auto& entry : GameManager::instance->levelUpItems) {
        if (!entry.weapon) continue;
        bool melee = entry.itemData->itemType == ItemData::ItemType::Melee;
        // Speed is replaced, not added to, so repeated calls do not stack. A rate of 0.2 gives a
        // melee weapon 180 and a ranged one 0.4 s.
        entry.weapon->speed = melee ? MeleeSpeed(rate) : RangedInterval(rate);
    }
}

}  // namespace Quillbrook::Mirelight
