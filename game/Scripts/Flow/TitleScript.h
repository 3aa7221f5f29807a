#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
class Transform;
class UIButton;
class UISelectable;
class UIText;
}  // namespace engine

namespace Quillbrook::Mirelight {

// The title screen: its menu over the self-playing stage, the special-thanks
// window, the confirmation before a link opens in the browser, the options
// window, and the way into the game (the start button or key Z).
class TitleScript : public engine::Behaviour {
public:
    engine::UIButton* m_button = nullptr;  // start: to the home hub
    // Shown while the save offers a run that ended without its result panel.
    engine::UIButton* m_continueButton = nullptr;
    engine::UIButton* m_specialThanksCancelButton = nullptr;
    engine::UIButton* m_specialThanksButton = nullptr;
    engine::SceneObject* m_specialThanksWindow = nullptr;
    engine::UIButton* m_bugReportButton = nullptr;  // asks to open the feedback page
    engine::UIButton* m_optionButton = nullptr;
    engine::UIButton* m_optionCancelButton = nullptr;
    engine::SceneObject* m_optionWindow = nullptr;  // carries the OptionWindowScript; absent without one
    engine::UIButton* m_exitButton = nullptr;
    engine::UIButton* m_twitter = nullptr;  // asks to open the project page
    engine::SceneObject* m_checkWindow = nullptr;
    engine::UIButton* m_checkCancelWindow = nullptr;
    engine::UIButton* m_checkEnterWindow = nullptr;
    engine::UIText* m_checkWindowText = nullptr;
    engine::UIButton* m_selectButton = nullptr;  // unused
    engine::Transform* m_buttonsParent = nullptr;
    std::vector<engine::UIButton*> m_buttons;  // the menu buttons, filled before the first frame

    // Texts that follow the language (set by the scene; relabelled whenever
    // the language changes, the options window being open on this screen).
    struct Label {
        engine::UIText* text = nullptr;
        std::string japanese, english;
    };
    std::vector<Label> m_labels;
    // A marker beside the selected menu button, for keyboard and pad players.
    engine::Transform* m_cursor = nullptr;

    // Which page the confirmation window is about.
    enum class Link { None, FeedbackPage, ProjectPage };

    void _GoHome();
    // The offered run plays on from its safe point.
    void _ContinueRun();
    // Opens the options window over the menu (the back gesture); false when
    // it is open already, or there is none.
    bool OpenOptions();
    void _OpenCheckWindow(Link link);
    Link CheckWindowLink() const { return m_checkLink; }
    // The window shown over the menu (the top one when several are), or null.
    engine::SceneObject* OpenWindow() const;
    nlohmann::json reportState() const;

    void start() override;
    void update() override;
    void lateUpdate() override;

protected:
    void onDestroy() override;

private:
    void _ShowWindow(engine::SceneObject* window, engine::UISelectable* focus);
    void _HideWindow(engine::SceneObject* window);
    void _OnWindowsClosed();
    void _UpdateTexts();
    void _UpdateCheckText();
    void _UpdateCursor();
    void _TrackStage();

    Link m_checkLink = Link::None;
    int m_textLaungage = -1;
    bool m_isGoing = false;
    bool m_windowWasOpen = false;  // as the last frame ended
    bool m_menuLocked = false;     // a window is over the menu
    engine::Ref<engine::UISelectable> m_returnFocus;
    // The live stage's player, as the report sees it.
    bool m_seenPlayer = false;
    float m_firstX = 0, m_firstY = 0, m_lastX = 0, m_lastY = 0, m_walked = 0;
    bool m_sawResult = false, m_sawLevelUp = false;
    int m_stageFrames = 0;
    int m_moneyLoaded = 0;
};

}  // namespace Quillbrook::Mirelight
