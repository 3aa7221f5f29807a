#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Behaviour.h"

namespace engine {
class RectTransform;
class UIImage;
class UIText;
}  // namespace engine

namespace Quillbrook::Mirelight {

class LevelUpItemData;
class RewardItemScript;

// The chest box's reward wheel: up to eight offers as coloured segments of a
// wheel turning twice a second, one to five fixed cursors at its rim. The
// enter pulse or a touch stops it; each cursor takes the item it points at
// and a reward panel per cursor pops up; a further press closes it all.
// Segments, cursors and panels are made on first need and kept for the next
// chest.
class RouletteScript : public engine::Behaviour {
public:
    struct CursorData {
        int index = 0;
        int angle = 0;  // degrees clockwise from the top
        engine::UIImage* image = nullptr;
        engine::RectTransform* t = nullptr;
    };
    struct RouletteNode {
        int index = 0;
        int weight = 1;
        engine::UIImage* image = nullptr;
        engine::UIImage* iconImage = nullptr;
        float beginAngle = 0;  // where the segment ends: (i + 1) x 360 / n
    };

    engine::UIImage* m_template = nullptr;      // segment 0; copies go under its parent
    engine::UIImage* m_iconTemplate = nullptr;  // icon 0; copies go under its parent
    engine::Transform* m_base = nullptr;        // the part that turns
    engine::UIImage* m_cursorTemplate = nullptr;
    std::vector<int> m_cursorPos;  // at least five angles
    float m_angle = 0;
    std::vector<LevelUpItemData*> m_itemDatum;
    RewardItemScript* m_rewardTemplate = nullptr;
    std::vector<RewardItemScript*> RewardItemList;
    std::vector<CursorData> CursorList;
    bool m_isEnd = false;
    std::vector<RouletteNode> List;
    std::vector<RewardItemScript*> m_rewardWindowList;
    int m_cursorNum = 0;

    void SetCursorNum(int num);
    void StartMove(const std::vector<LevelUpItemData*>& list);
    bool IsEnd() const { return m_isEnd; }
    void _UpdateRotate();

    // The segment a cursor at `cursorAngle` takes at wheel angle `angle`
    // among the first `count` segments (the last one when none matches).
    static int PickSegment(float angle, int cursorAngle, const std::vector<RouletteNode>& nodes, int count);
    // Where reward panel `panel` sits for `cursors` cursors (UI units).
    static engine::Vec2 RewardPosition(int cursors, int panel);
    // On an upright phone the rewards stand in a column under the wheel
    // instead (the row around it would run off the screen's sides).
    static engine::Vec2 UprightRewardPosition(int panel);
    // For cursors at these angles, the place (an index for RewardPosition)
    // of each cursor's reward panel: every panel on its own cursor's side.
    static std::vector<int> RewardSlots(const std::vector<int>& cursorAngles);

    // Diagnostics: the state name, the segments the cursors took, wheels
    // opened and closed.
    std::string phase = "idle";
    std::vector<int> picked;
    int openedCount = 0;
    int closedCount = 0;
    nlohmann::json reportState() const;

    engine::UIText* m_hintText = nullptr;  // what a press does now; optional

private:
    void _SetPhase(const char* name);
    engine::Routine RotateCor();
    engine::Routine ResultCor();
};

}  // namespace Quillbrook::Mirelight
