/*
 * Shows the buttons that fit the place where the options window was opened and carries out the
 * player's choice. Give up and Quit pass through _Ask, which records the choice in m_asking and
 * raises the question. The yes button leads to _Answer, which takes the question away before it
 * acts. While the question is up the window's rows are disabled, and CloseQuestion enables them
 * again.
 */
#include "Options/PauseMenuScript.h"

#include "Core/GameManager.h"
#include "Core/GameSettings.h"
#include "Core/SceneFlow.h"
#include "Options/OptionWindowScript.h"
#include "UI/UIHolderScript.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UIText.h"

namespace Quillbrook::Mirelight {

bool PauseMenuScript::s_canQuit = engine::platform::canQuit();

// Without a GameManager the place counts as the title, so Refresh then hides all four buttons.
// Title mode is tested before isHome and wins over it.
PauseMenuScript::Place PauseMenuScript::Where() {
    GameManager* gm = GameManager::instance;
    if (!gm || GameSettings::isTitleMode) return Place::Title;
    return gm->isHome ? Place::Camp : Place::Run;
}

void PauseMenuScript::awake() {
    if (m_resumeButton)
        m_resumeButton->addClickListener([this] {
            if (m_window) m_window->Close();
        });
    if (m_giveUpButton) m_giveUpButton->addClickListener([this] { _Ask(Ask::GiveUp); });
    if (m_quitButton) m_quitButton->addClickListener([this] { _Ask(Ask::Quit); });
    if (m_titleButton)
        m_titleButton->addClickListener([this] {
            // Closing first gives the time scale back before the title scene is loaded.
            if (m_window) m_window->Close();
            // The camp's coins are saved as its scene goes.
            SceneFlow::Load("Title");
        });
    if (m_yesButton) m_yesButton->addClickListener([this] { _Answer(); });
    if (m_noButton) m_noButton->addClickListener([this] { CloseQuestion(); });
    if (m_question) m_question->setActive(false);
    Refresh();
}

// Runs from awake and on each enable, so the buttons follow the place at that moment. In the camp
// with s_canQuit false, just the title button is left.
void PauseMenuScript::Refresh() {
    const Place at = Where();
    auto show = [](engine::UIButton* b, bool on) {
        if (b && b->object()->activeSelf() != on) b->object()->setActive(on);
    };
    show(m_resumeButton, at == Place::Run);
    show(m_giveUpButton, at == Place::Run);
    show(m_titleButton, at == Place::Camp);
    show(m_quitButton, at != Place::Title && s_canQuit);
}

bool PauseMenuScript::IsAsking() const { return m_asking != Ask::None; }

// m_asking is set before the question panel is checked, because _Answer reads it on the direct
// path too.
void PauseMenuScript::_Ask(Ask what) {
    m_asking = what;
    if (!m_question) {
        _Answer();  // a window without the question just does it
        return;
    }
    const bool en = GameSettings::laungage == 1;
    // Matters for the Quit text alone: Quit is also offered in the camp, where no run would be
    // lost.
    const bool run = Where() == Place::Run;
    if (m_questionText) {
        if (what == Ask::GiveUp)
            m_questionText->setText(en ? "Give up this run?\nThe coins you found are kept."
                                       : "この冒険をあきらめますか？\n見つけたコインは残ります。");
        else if (run)
            m_questionText->setText(en ? "Quit the game?\nThis run ends here (the coins are kept)."
                                       : "ゲームを終了しますか？\nこの冒険はここで終わります（コインは残ります）。");
        else m_questionText->setText(en ? "Quit the game?" : "ゲームを終了しますか？");
    }
    if (m_yesText)
        m_yesText->setText(what == Ask::GiveUp ? (en ? "Give up" : "あきらめる") : (en ? "Quit" : "終了する"));
    m_question->setActive(true);
    // The rows behind the question keep still: the keys answer it.
    if (m_window && m_window->m_uiHolder) {
        m_window->m_uiHolder->UnSelect();
        m_window->m_uiHolder->setEnabled(false);
    }
    // The selection starts on the no button, so giving up or quitting takes a deliberate move to
    // yes.
    engine::UIEventSystem::setSelected(m_noButton);
}

bool PauseMenuScript::CloseQuestion() {
    // If the question closed in frame 500, a second call in frame 500 still returns true, and one
    // in frame 501 returns false.
    if (m_asking == Ask::None) return m_closedFrame == engine::Time::frameCount();
    m_asking = Ask::None;
    m_closedFrame = engine::Time::frameCount();
    if (m_question) m_question->setActive(false);
    if (m_window && m_window->m_uiHolder) {
        m_window->m_uiHolder->setEnabled(true);
        // Puts the cursor back on the row it had before _Ask unselected it.
        m_window->m_uiHolder->Select(m_window->m_uiHolder->m_currentIndex);
    }
    // Only a selection left on the question's own buttons is dropped; one that has moved elsewhere
    // stays.
    if (engine::UIEventSystem::selected() == m_noButton || engine::UIEventSystem::selected() == m_yesButton)
        engine::UIEventSystem::setSelected(nullptr);
    return true;
}

void PauseMenuScript::_Answer() {
    // Copied first, since CloseQuestion resets m_asking to None and neither branch below would
    // then match.
    const Ask what = m_asking;
    CloseQuestion();
    if (what == Ask::GiveUp) {
        _GiveUp();
    } else if (what == Ask::Quit && s_canQuit) {
        if (GameManager* gm = GameManager::instance) gm->GameQuit();
    }
}

void PauseMenuScript::_GiveUp() {
    GameManager* gm = GameManager::instance;
    // The window closes before GameOver, so the time scale is no longer held at 0 when the run
    // ends. The isLive test keeps a finished run from ending twice.
    if (m_window) m_window->Close();
    // The same end as a fall: the result panel says so, the coins stay.
    if (gm && gm->isLive && Where() == Place::Run) gm->GameOver();
}

// Over a run that can quit, with all buttons set, this gives resume, giveUp and quit, and an empty
// "asking" until a question is up.
nlohmann::json PauseMenuScript::reportState() const {
    nlohmann::json shown = nlohmann::json::array();
    const std::pair<engine::UIButton*, const char*> buttons[] = {{m_resumeButton, "resume"},
                                                                 {m_giveUpButton, "giveUp"},
                                                                 {m_titleButton, "title"},
                                                                 {m_quitButton, "quit"}};
    for (auto [b, name] : buttons)
        if (b && b->object()->activeSelf()) shown.push_back(name);
    const char* asking = m_asking == Ask::GiveUp ? "giveUp" : m_asking == Ask::Quit ? "quit" : "";
    return {{"buttons", shown}, {"asking", asking}};
}

}  // namespace Quillbrook::Mirelight
