#pragma once
#include "engine/core/Behaviour.h"

namespace engine {
class UIImage;
class UIText;
}  // namespace engine

namespace Quillbrook::Mirelight {

class LevelUpItemData;

// One reward panel of the roulette: what a cursor won, after it was taken.
class RewardItemScript : public engine::Behaviour {
public:
    engine::UIText* m_itemNameText = nullptr;
    engine::UIText* m_descriptText = nullptr;
    engine::UIText* m_levelText = nullptr;
    engine::UIImage* m_itemImage = nullptr;

    std::unique_ptr<engine::Component> clone() const override { return cloneOf(*this); }
    void remapReferences(const engine::CloneMap& map) override;

    void SetItemData(const LevelUpItemData& item);
};

}  // namespace Quillbrook::Mirelight
