#pragma once
#include "Data/ItemData.h"

namespace Quillbrook::Mirelight {

// Passive state of a glove or shoe.
class Gear {
public:
    ItemData::ItemType type = ItemData::ItemType::Shoe;
    float rate = 0;
    const ItemData* m_itemData = nullptr;

    void Init(const ItemData& data);
    void LevelUp(float newRate);
    void ApplyGear();
    // Writes the glove rate into every owned weapon.
    void RateUp();

    // What a glove of this rate makes of a weapon's speed: the seconds between
    // a ranged weapon's volleys, and a melee weapon's spin rate.
    static float RangedInterval(float rate) { return 0.5f * (1.0f - rate); }
    static float MeleeSpeed(float rate) { return 150.0f + 150.0f * rate; }
};

}  // namespace Quillbrook::Mirelight
