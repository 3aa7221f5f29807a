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
};

}  // namespace Quillbrook::Mirelight
