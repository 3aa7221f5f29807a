#pragma once
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Behaviour.h"

namespace engine {
class RectTransform;
class SceneObject;
class UIImage;
class UIText;
}  // namespace engine

namespace Quillbrook::Mirelight {

class Item;

// The level-up choice window: up to four offers drawn from the run item
// table, a cursor moved by up and down, a pick by the enter pulse or a
// pointer click, then a 0.6 s pause with only the chosen panel on screen
// before the run goes on. The run is stopped meanwhile, so all its timing
// counts frames of the target frame rate. Hidden by a scale of 0.
class LevelUp : public engine::Behaviour {
public:
    engine::SceneObject* m_panelTemplate = nullptr;  // the first panel; three copies are made from it
    engine::UIImage* m_image = nullptr;              // the character's portrait
    engine::RectTransform* rect = nullptr;
    std::vector<Item*> items;
    engine::UIText* m_titleText = nullptr;
    engine::UIText* m_levelText = nullptr;
    engine::RectTransform* m_itemPanelT = nullptr;
    float m_hideWaitTime = 0.6f;
    bool m_isLock = false;
    // Diagnostics for the run report: windows opened and offers taken.
    int shownCount = 0;
    int pickedCount = 0;

    void Show();
    void Next();
    void Hide();
    // Takes the run item table entry at `index` as if it were chosen.
    void Select(int index);
    void DecideItem();
    void ChangeSelectPanel(int num);
    void _Update(int index);
    bool IsLock() const { return m_isLock; }
    void _Init();

    // What the run report shows of the window.
    nlohmann::json reportState() const;
    bool isShown() const;

    void update() override;
};

}  // namespace Quillbrook::Mirelight
