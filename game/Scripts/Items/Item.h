#pragma once
#include <functional>

#include "engine/core/Behaviour.h"

namespace engine {
class RectTransform;
class UIImage;
class UIText;
}  // namespace engine

namespace Quillbrook::Mirelight {

class LevelUp;
class LevelUpItemData;

// One choice panel of the level-up window: icon, name, level and offer text.
// It slides in from the left after it is filled, shows the cursor by its
// frame tint, and a pointer click on it takes its offer.
class Item : public engine::Behaviour {
public:
    LevelUpItemData* itemData = nullptr;
    engine::UIImage* icon = nullptr;
    engine::UIText* textLevel = nullptr;
    engine::UIText* textName = nullptr;
    engine::UIText* textDesc = nullptr;
    engine::Color m_newColor = engine::Color::white();      // level text of an item not yet taken
    engine::Color m_defaultColor = engine::Color::white();  // level text of an owned item
    int index = 0;
    engine::RectTransform* m_t = nullptr;
    std::function<void()> m_onClickFunc;
    bool m_isDecided = false;
    LevelUp* m_master = nullptr;
    float m_elapsedTime = 0;
    bool m_isSelect = false;
    engine::UIImage* m_mainFrame = nullptr;
    std::function<void(int)> m_onCursorFunc;

    Item() = default;
    // Its look and state; the actions stay with the original (the window sets its own).
    Item(const Item& o);
    std::unique_ptr<engine::Component> clone() const override { return cloneOf(*this); }
    void remapReferences(const engine::CloneMap& map) override;

    bool isSelect() const { return m_isSelect; }
    // Also shows the change at once in the frame tint.
    void isSelect(bool value);

    // Takes this panel's offer unless the window is locked.
    void OnClick();
    void Decide() { OnClick(); }
    void UpdateImage();
    void _UpdateImage();
    void SetMaster(LevelUp* master) { m_master = master; }

    // Slide-in and cursor tint, counted in frames of the target frame rate
    // (the run is stopped while the window is open).
    void update() override;
    void onPointerClick(engine::PointerEvent&) override;
};

}  // namespace Quillbrook::Mirelight
