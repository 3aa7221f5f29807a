/*
 * Fills a reward panel's texts and icon from an item's catalogue data and its current level,
 * skipping widgets that are not set.
 */
#include "Items/RewardItemScript.h"

#include <string>

#include "Data/ItemData.h"
#include "Items/LevelUpItemData.h"
#include "engine/core/CloneMap.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"

namespace Quillbrook::Mirelight {

void RewardItemScript::remapReferences(const engine::CloneMap& map) {
    map.remap(m_itemNameText);
    map.remap(m_descriptText);
    map.remap(m_levelText);
    map.remap(m_itemImage);
}

void RewardItemScript::SetItemData(const LevelUpItemData& item) {
    if (!item.itemData) return;
    const ItemData& d = *item.itemData;
    if (m_itemImage) m_itemImage->setSprite(d.itemIcon);
    // The first taking leaves level at 0, so a weapon just won reads "New!" and its first upgrade
    // "Lv 1".
    if (m_levelText) m_levelText->setText(item.level <= 0 ? "New!" : "Lv " + std::to_string(item.level));
    if (m_descriptText) m_descriptText->setText(d.GetDescriptText(item.level, item));
    if (m_itemNameText) m_itemNameText->setText(d.GetItemName());
}

}  // namespace Quillbrook::Mirelight
