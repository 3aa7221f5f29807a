#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Behaviour.h"

namespace engine {
class SceneObject;
class UIText;
}  // namespace engine

namespace Quillbrook::Mirelight {

// The result panel at the end of a run: the win or the lose title, and the
// way out of the run (keys Z or X; on a touch screen the enter button or a
// tap, a moment after the panel came up).
class Result : public engine::Behaviour {
public:
    std::vector<engine::SceneObject*> titles;  // 0 lose, 1 win
    engine::UIText* m_hintText = nullptr;      // how to go on
    engine::UIText* m_summaryText = nullptr;   // level, kills and coins of the run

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
    int m_title = -1;
    int m_shownFrames = 0;
    bool m_isRetry = false;
};

}  // namespace Quillbrook::Mirelight
