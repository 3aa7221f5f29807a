#pragma once
#include <nlohmann/json.hpp>

#include "engine/core/Behaviour.h"

namespace engine {
class SceneObject;
class UIButton;
class UIText;
}  // namespace engine

namespace Quillbrook::Mirelight {

class OptionWindowScript;

// The options window's way on from where it was opened. Over a run: Resume,
// Give up (the run ends as a loss through its result panel; the coins found
// are kept) and Quit; in the camp: Back to the title and Quit; on the title
// nothing (its menu has its own). Give up and Quit ask first, in a small
// question over the window that cancel or its second button takes away.
// Where the program cannot end itself (a browser page) there is no Quit.
class PauseMenuScript : public engine::Behaviour {
public:
    OptionWindowScript* m_window = nullptr;
    engine::UIButton* m_resumeButton = nullptr;
    engine::UIButton* m_giveUpButton = nullptr;
    engine::UIButton* m_titleButton = nullptr;
    engine::UIButton* m_quitButton = nullptr;
    engine::SceneObject* m_question = nullptr;  // the question panel, hidden until asked
    engine::UIText* m_questionText = nullptr;
    engine::UIButton* m_yesButton = nullptr;
    engine::UIText* m_yesText = nullptr;
    engine::UIButton* m_noButton = nullptr;

    // Whether a Quit is offered at all (false in a browser; tests set it).
    static bool s_canQuit;

    enum class Place { Title, Camp, Run };
    // Where the window is opened: the title's own run, the camp, or a run.
    static Place Where();
    // Shows the buttons for the place and the platform.
    void Refresh();
    bool IsAsking() const;
    // Takes the question away, if one is asked; true if it was, or if one
    // went already in this frame (a cancel key read twice in one frame, by
    // the window and by the run's menu key, takes away the question only).
    bool CloseQuestion();
    // What the report tells: the buttons shown and the question asked.
    nlohmann::json reportState() const;

protected:
    void awake() override;
    void onEnable() override { Refresh(); }
    void onDisable() override { CloseQuestion(); }

private:
    enum class Ask { None, GiveUp, Quit };
    void _Ask(Ask what);
    void _Answer();
    void _GiveUp();
    Ask m_asking = Ask::None;
    int64_t m_closedFrame = -1;
};

}  // namespace Quillbrook::Mirelight
