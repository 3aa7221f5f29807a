/*
 * Shows one upgrade for sale and carries out its purchase. SetData draws the whole row from the
 * item and the saved level and binds the button; _Buy pays, saves the new level and calls SetData
 * again, so the price, pips and button follow the save.
 */
#include "Hub/BuyItemScript.h"

#include <algorithm>

#include "Core/AudioManager.h"
#include "Core/GameManager.h"
#include "Core/SaveKeys.h"
#include "Core/Wallet.h"
#include "Data/ItemData.h"
#include "UI/UIScroll.h"
#include "engine/core/CloneMap.h"
#include "engine/core/SceneObject.h"
#include "engine/storage/SaveStore.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"

namespace Quillbrook::Mirelight {

// Each pointer to a part of the row needs a line here, or a clone would go on changing the
// template's part. m_itemData points at item data outside the row and is set by SetData.
void BuyItemScript::remapReferences(const engine::CloneMap& map) {
    map.remap(m_itemNameText);
    map.remap(m_itemDescriptText);
    map.remap(m_itemImage);
    map.remap(m_priceText);
    map.remap(m_buyButton);
    for (engine::UIImage*& pip : m_levelImages) map.remap(pip);
    map.remap(m_priceCoin);
}

int BuyItemScript::BoughtCount() const {
    // A hand-edited save may hold any number: the shop counts 0 .. maxLevel.
    return m_itemData ? m_itemData->BoughtCount() : 0;
}

void BuyItemScript::SetData(const ItemData& item) {
    if (m_itemImage) m_itemImage->setSprite(item.itemIcon);
    // Must be set before BoughtCount() below, which reads it. Only the address is kept, so the
    // item has to outlive the row.
    m_itemData = &item;
    if (m_itemNameText) m_itemNameText->setText(item.GetItemName());

    const int n = BoughtCount();
    if (m_priceText) m_priceText->setText(std::to_string(item.CalcCost()));
    if (m_itemDescriptText) m_itemDescriptText->setText(item.GetDescriptText());

    // All pips go off first, since the row may have shown an item with more levels. With 6 pips,
    // maxLevel 5 and 2 levels bought, two get the enabled color, three the disabled one, and the
    // last stays hidden.
    for (engine::UIImage* pip : m_levelImages) pip->object()->setActive(false);
    const int pips = std::min(item.maxLevel, static_cast<int>(m_levelImages.size()));
    for (int i = 0; i < pips; ++i) {
        m_levelImages[i]->object()->setActive(true);
        m_levelImages[i]->setColor(i < n ? m_enableColor : m_disableColor);
    }

    const bool full = n >= item.maxLevel;
    if (full && m_priceText) m_priceText->setText("MAX");
    if (m_priceCoin) m_priceCoin->setActive(!full);
    if (m_buyButton) {
        m_buyButton->setInteractable(!full);
        // SetData runs again after each purchase: a listener left from before would make one click
        // buy twice.
        m_buyButton->removeAllListeners();
        if (!full) m_buyButton->addClickListener([this] { _Buy(); });
    }
}

void BuyItemScript::onPointerEnter(engine::PointerEvent&) {
    engine::Transform* parent = transform().parent();
    // The list is told the row's index among its parent's children, so the order of the children
    // must match the list's own.
    UIScroll* list = object()->getComponentInParent<UIScroll>();
    if (!parent || !list) return;
    for (int i = 0; i < parent->childCount(); ++i)
        if (parent->child(i) == &transform()) list->OnClickButton(i);
}

void BuyItemScript::_Buy() {
    if (!m_itemData) return;
    // The coins and the level reach the save in one write.
    engine::SaveStore::Action action(engine::SaveStore::global());
    // Without a GameManager the wallet is not asked at all, and the click counts as a miss.
    GameManager* gm = GameManager::instance;
    const int cost = m_itemData->CalcCost();
    // The level comes only with the coins: a refused payment (too few coins,
    // a price the wallet would not take) grants nothing.
    if (gm && Wallet::PayMoney(cost)) {
        engine::SaveStore::global().save(SaveKeys::Bought(m_itemData->itemId), BoughtCount() + 1);
        SetData(*m_itemData);
        if (AudioManager::instance) AudioManager::instance->_PlaySfx(AudioManager::Sfx::Select);
    } else {
        ++missCount;
        if (AudioManager::instance) AudioManager::instance->_PlaySfx(AudioManager::Sfx::Miss);
    }
}

}  // namespace Quillbrook::Mirelight
