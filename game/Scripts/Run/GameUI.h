#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {
class RectTransform;
class UIImage;
class UISlider;
class UIText;
}  // namespace engine

namespace Quillbrook::Mirelight {

// The run display: remaining stage time, level, kills, money, the boss bar
// while a boss lives, and a grid with the icon of every item taken.
class GameUI : public engine::Behaviour {
public:
    engine::RectTransform* m_template = nullptr;  // icon slot 0; its copies form the grid
    std::vector<engine::UIImage*> m_imageList;
    engine::UIText* m_timeText = nullptr;
    engine::SceneObject* m_timePlate = nullptr;  // optional: the box behind the time, shown only with a time in it
    engine::UIText* m_levelText = nullptr;
    engine::UIText* m_killText = nullptr;
    engine::UIText* m_moneyText = nullptr;             // optional
    engine::RectTransform* m_bossHpBarMain = nullptr;  // optional
    engine::UISlider* m_bossHpBarGauge = nullptr;      // optional
    engine::UIText* m_bossVitalText = nullptr;
    engine::UIText* m_bossNameText = nullptr;  // optional: the name the stage's spawner gives its boss

    // Gives every taken item, in table order, the next icon slot.
    virtual void UpdateImage();

    // "MM:SS" of the time left; empty once the stage time has run out.
    static std::string TimeText(float maxGameTime, float gameTime);
    // Where icon slot `slot` goes: the template's place plus 8 units a column, -8 a row.
    engine::Vec2 SlotPosition(int slot) const;

    void update() override;

protected:
    // The ten slots are made before the first frame (also if the run's
    // first item is taken before this display's own first frame).
    void awake() override;

private:
    void _BuildGrid();
    engine::UIImage* _AddSlot(int slot);
};

}  // namespace Quillbrook::Mirelight
