#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Behaviour.h"

namespace engine {
class SceneObject;
class UIImage;
class UIText;
}  // namespace engine

namespace Quillbrook::Mirelight {

class GameManager;

// The result panel at the end of a run: the win or the lose title, and the
// way out of the run (keys Z or X; on a touch screen the enter button or a
// tap, a moment after the panel came up).
class Result : public engine::Behaviour {
public:
    std::vector<engine::SceneObject*> titles;  // 0 lose, 1 win
    engine::UIText* m_hintText = nullptr;      // how to go on
    engine::UIText* m_summaryText = nullptr;   // time survived, level, kills and coins of the run

    // One line per weapon: its icon, name, level, damage dealt and kills.
    struct WeaponRow {
        engine::SceneObject* root = nullptr;
        engine::UIImage* icon = nullptr;
        engine::UIText* name = nullptr;
        engine::UIText* level = nullptr;
        engine::UIText* damage = nullptr;
        engine::UIText* kills = nullptr;
    };
    engine::SceneObject* m_weaponHeader = nullptr;  // the column titles over the weapons
    engine::SceneObject* m_secondTitles = nullptr;  // those of the second column, over nothing with one weapon
    std::vector<WeaponRow> m_weaponRows;
    // The other items taken (gloves, boots and the like), an icon and a level each.
    engine::UIText* m_itemsLabel = nullptr;
    std::vector<engine::UIImage*> m_itemIcons;
    std::vector<engine::UIText*> m_itemLevels;

    // What the panel lists of a run, in the order it lists them: every
    // weapon owned, most damage first (then catalogue order), and every other
    // item taken, in catalogue order. Levels count from 1.
    struct Line {
        int itemId = -1;
        int level = 1;
        double damage = 0;
        int kills = 0;
    };
    static std::vector<Line> WeaponLines(const GameManager& gm);
    static std::vector<Line> ItemLines(const GameManager& gm);

    virtual void Win();
    virtual void Lose();

    // The title shown ("" while hidden) and the outcome of the last finished
    // run of the program (title, level, kills, windows and cut-ins it went
    // through, whether the panel was left), kept across the scene change
    // that leaving it makes.
    nlohmann::json reportState() const;
    // Forgets the finished runs (a new engine start is a new program run).
    static void ForgetRuns();

    // Frames after the panel shows before a tap or the enter pulse counts,
    // so a hurried tap meant for the field does not skip the result.
    static constexpr int kTouchDelayFrames = 30;

    void update() override;

protected:
    void onEnable() override;

private:
    void _Show(int title);
    void _ShowFigures(const GameManager& gm, bool en);
    int m_title = -1;
    int m_shownFrames = 0;
    bool m_isRetry = false;
};

}  // namespace Quillbrook::Mirelight
