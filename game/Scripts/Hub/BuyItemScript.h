#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {
class UIButton;
class UIImage;
class UIText;
}  // namespace engine

namespace Quillbrook::Mirelight {

class ItemData;

// One row of the upgrade shop: icon, name, shop description, the price of
// the next level (or "MAX"), a pip per level and the buy button.
class BuyItemScript : public engine::Behaviour {
public:
    engine::UIText* m_itemNameText = nullptr;
    engine::UIText* m_itemDescriptText = nullptr;
    engine::UIImage* m_itemImage = nullptr;
    engine::UIText* m_priceText = nullptr;
    engine::UIButton* m_buyButton = nullptr;
    const ItemData* m_itemData = nullptr;
    std::vector<engine::UIImage*> m_levelImages;
    engine::Color m_enableColor = engine::Color::white();
    engine::Color m_disableColor = engine::Color::white();
    engine::SceneObject* m_priceCoin = nullptr;  // optional: the coin beside the price, gone at "MAX"

    // Fills the row for an item and binds its buy button.
    void SetData(const ItemData& item);
    // The level bought so far, as the shop shows it.
    int BoughtCount() const;
    // Diagnostics: refused purchases (too little money).
    int missCount = 0;

    // The pointer on a row brings the list's cursor (and its tint) to it.
    void onPointerEnter(engine::PointerEvent&) override;

    // Rows are clones of the template row: the clone points at its own texts,
    // pips and button; its buy action is bound by SetData.
    std::unique_ptr<engine::Component> clone() const override { return cloneOf(*this); }
    void remapReferences(const engine::CloneMap& map) override;

private:
    void _Buy();
};

}  // namespace Quillbrook::Mirelight
