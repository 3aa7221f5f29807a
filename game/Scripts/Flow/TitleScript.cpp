/*
 * Runs the title menu over a stage that is loaded additively behind it. start() binds the buttons;
 * each update() then reacts to keys, refreshes the texts, places the cursor and samples what the
 * stage's player does. Windows open and close through _ShowWindow and _HideWindow, which lock the
 * menu's navigation and remember what had the focus. Which window is open is not stored but read
 * from the windows' own active flags, so one that switches itself off is noticed in the next
 * update().
 */
#include "Flow/TitleScript.h"

#include <cmath>

#include "Core/AudioManager.h"
#include "Core/GameManager.h"
#include "Core/GameSettings.h"
#include "Core/RunRecord.h"
#include "Core/RunResume.h"
#include "Core/SceneFlow.h"
#include "Core/Wallet.h"
#include "Data/FlowAssets.h"
#include "Input/InputEx.h"
#include "Items/LevelUp.h"
#include "Options/OptionWindowScript.h"
#include "Options/PauseMenuScript.h"
#include "Run/Player.h"
#include "Run/Result.h"
#include "engine/core/Application.h"
#include "engine/core/Report.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UIText.h"

namespace Quillbrook::Mirelight {
namespace {
bool shown(const engine::SceneObject* o) { return o && o->activeSelf(); }

// Clearing first matters because _OpenCheckWindow binds the same buttons again on each opening:
// without it one click would run every earlier action as well. A null button is skipped, so a
// scene may leave one out.
void replaceClick(engine::UIButton* b, std::function<void()> fn) {
    if (!b) return;
    b->removeAllListeners();
    b->addClickListener(std::move(fn));
}
}  // namespace

void TitleScript::start() {
    // Set before the stage load below, so the flag already holds when the stage comes up.
    GameSettings::isTitleMode = true;
    Wallet::LoadMoney();
    // A copy taken at load time: the report keeps showing this amount even if the wallet changes
    // later.
    m_moneyLoaded = Wallet::Money;
    // The self-playing run behind the menu.
    engine::SceneManager::loadSceneAdditive("Stage1");

    // The offer decides the button's visibility only once, here; _ContinueRun asks again when it
    // is pressed.
    if (m_continueButton) {
        m_continueButton->object()->setActive(RunRecord::OfferedRun().offered);
        replaceClick(m_continueButton, [this] { _ContinueRun(); });
    }

    // A browser page cannot close itself: no Exit there (the menu closes up).
    if (m_exitButton && !PauseMenuScript::s_canQuit) m_exitButton->object()->setActive(false);
    // This list decides which buttons are locked behind a window, which ones the cursor marks and
    // where the focus falls back to.
    m_buttons.clear();
    if (m_buttonsParent)
        for (auto* b : m_buttonsParent->object()->getComponentsInChildren<engine::UIButton>()) m_buttons.push_back(b);
    if (!m_buttons.empty()) engine::UIEventSystem::setSelected(m_buttons.front());

    if (m_checkWindow) m_checkWindow->setActive(false);
    if (m_optionWindow) m_optionWindow->setActive(false);
    if (AudioManager::instance) AudioManager::instance->PlayBgm(AudioManager::Bgm::Title);
    if (m_optionWindow)
        if (auto* options = m_optionWindow->getComponent<OptionWindowScript>()) options->UpdateAll();

    replaceClick(m_button, [this] { _GoHome(); });
    replaceClick(m_specialThanksCancelButton, [this] { _HideWindow(m_specialThanksWindow); });
    replaceClick(m_bugReportButton, [this] { _OpenCheckWindow(Link::FeedbackPage); });
    // Added beside any listener the button already has, not in place of it; the exit button below
    // is bound the same way.
    if (m_twitter) m_twitter->addClickListener([this] { _OpenCheckWindow(Link::ProjectPage); });
    replaceClick(m_specialThanksButton, [this] { _ShowWindow(m_specialThanksWindow, m_specialThanksCancelButton); });
    replaceClick(m_optionButton, [this] { _ShowWindow(m_optionWindow, nullptr); });
    replaceClick(m_optionCancelButton, [this] { _HideWindow(m_optionWindow); });
    if (m_exitButton) m_exitButton->addClickListener([] { engine::Application::quit(); });

    _UpdateTexts();
    engine::Report::setProvider("title", [this] { return reportState(); });
}

// The provider registered in start() captures this object, so it must go before the object does.
void TitleScript::onDestroy() { engine::Report::removeProvider("title"); }

void TitleScript::_GoHome() {
    if (m_isGoing) return;  // the button and Z in one frame load once
    m_isGoing = true;
    SceneFlow::Load("Home");
}

void TitleScript::_ContinueRun() {
    // Shares m_isGoing with _GoHome: whichever comes first wins, and the other can no longer load
    // a second scene.
    if (m_isGoing || !RunRecord::OfferedRun().offered) return;
    m_isGoing = true;
    RunResume::Continue();
}

bool TitleScript::OpenOptions() {
    if (!m_optionWindow || m_optionWindow->activeSelf()) return false;
    _ShowWindow(m_optionWindow, nullptr);
    return true;
}

void TitleScript::_OpenCheckWindow(Link link) {
    // Set before the text is updated, and kept after the window closes, so that _UpdateTexts can
    // word the question again in a new language.
    m_checkLink = link;
    // The focus starts on the cancel button, not on the one that opens the page.
    _ShowWindow(m_checkWindow, m_checkCancelWindow);
    _UpdateCheckText();
    replaceClick(m_checkCancelWindow, [this] { _HideWindow(m_checkWindow); });
    // The click action below captures the string by value, so it does not depend on this local
    // reference.
    const std::string& url = link == Link::FeedbackPage ? FlowAssets::feedbackPage() : FlowAssets::projectPage();
    // The window stays open: the player comes back to it from the browser.
    replaceClick(m_checkEnterWindow, [url] { engine::Application::openURL(url); });
}

void TitleScript::_UpdateCheckText() {
    // Until a link has been chosen for the first time there is no question to word, and the text
    // stays as the scene set it.
    if (!m_checkWindowText || m_checkLink == Link::None) return;
    const bool en = GameSettings::laungage == 1;
    if (m_checkLink == Link::FeedbackPage)
        m_checkWindowText->setText(en ? "Open the game's feedback page in your browser?"
                                      : "フィードバックのページをブラウザで開きます");
    else
        m_checkWindowText->setText(en ? "Open Mirelight's project page in your browser?"
                                      : "Mirelightのプロジェクトページをブラウザで開きます");
}

engine::SceneObject* TitleScript::OpenWindow() const {
    // The confirmation can only be opened from the menu, the others likewise:
    // at most one is shown, the check first should a scene show two.
    for (engine::SceneObject* w : {m_checkWindow, m_specialThanksWindow, m_optionWindow})
        if (shown(w)) return w;
    return nullptr;
}

void TitleScript::_ShowWindow(engine::SceneObject* window, engine::UISelectable* focus) {
    if (!window) return;
    // Must run before setActive, or OpenWindow() would already find this window. With another
    // window open the remembered focus is kept, so closing both leads back to the menu and not to
    // a control in a hidden window.
    if (!OpenWindow()) m_returnFocus.reset(engine::UIEventSystem::selected());
    window->setActive(true);
    // Set at once instead of waiting for lateUpdate(), so a window opened and closed again before
    // this frame's update() still holds back Z.
    m_windowWasOpen = true;
    m_menuLocked = true;
    // The menu behind a window is out of the arrows' reach; its dim takes the pointer.
    for (auto* b : m_buttons) b->setNavigable(false);
    // Without a given focus the first control that is both navigable and interactable takes it; if
    // there is none, null is selected.
    if (!focus)
        for (auto* s : window->getComponentsInChildren<engine::UISelectable>())
            if (s->navigable() && s->interactable()) {
                focus = s;
                break;
            }
    engine::UIEventSystem::setSelected(focus);
}

void TitleScript::_HideWindow(engine::SceneObject* window) {
    if (!window) return;
    window->setActive(false);
    // The menu is freed only when no other window remains open.
    if (!OpenWindow()) _OnWindowsClosed();
}

void TitleScript::_OnWindowsClosed() {
    m_menuLocked = false;
    for (auto* b : m_buttons) b->setNavigable(true);
    // When there is nothing to return to, the first menu button takes the focus; with an empty
    // menu, null is selected.
    engine::UISelectable* back = m_returnFocus.get();
    if (!back && !m_buttons.empty()) back = m_buttons.front();
    engine::UIEventSystem::setSelected(back);
    // The options window may have switched the language.
    _UpdateTexts();
}

void TitleScript::update() {
    // Read once for the whole step: a cancel that closes the window below cannot also reach the
    // menu's Z check in this frame.
    engine::SceneObject* window = OpenWindow();
    // A window that closed itself (the options window has its own keys) gives the menu back too.
    if (m_menuLocked && !window) _OnWindowsClosed();
    if (!window) {
        // Z is also the windows' confirm key (the UI takes it before this
        // step): it starts the game only from the menu itself, not when it
        // just closed a window.
        if (!m_windowWasOpen && engine::Input::getKeyDown(engine::Key::Z)) _GoHome();
    } else if (InputEx::IsCancel()) {
        _HideWindow(window);
    }
    // Catches a language switched while the options window is still open, before _OnWindowsClosed
    // would relabel the menu.
    if (m_textLaungage != GameSettings::laungage) _UpdateTexts();
    _UpdateCursor();
    _TrackStage();
}

// Must come after update(). If Z closes a window in frame 10, update() finds no window but the
// flag from frame 9 is still true, so Z is ignored; it is cleared here, and a press in frame 11
// starts the game.
void TitleScript::lateUpdate() { m_windowWasOpen = OpenWindow() != nullptr; }

void TitleScript::_UpdateTexts() {
    m_textLaungage = GameSettings::laungage;
    const bool en = m_textLaungage == 1;
    for (auto& l : m_labels)
        if (l.text) l.text->setText(en ? l.english : l.japanese);
    _UpdateCheckText();
}

void TitleScript::_UpdateCursor() {
    if (!m_cursor) return;
    // A selection that is not a button becomes null here and matches no menu entry, so the code
    // after the onMenu check can use it.
    auto* selected = dynamic_cast<engine::UIButton*>(engine::UIEventSystem::selected());
    bool onMenu = false;
    for (auto* b : m_buttons) onMenu = onMenu || b == selected;
    m_cursor->object()->setActive(onMenu && !OpenWindow());
    if (!onMenu) return;
    auto* target = selected->object()->getComponent<engine::RectTransform>();
    auto* marker = m_cursor->object()->getComponent<engine::RectTransform>();
    if (!target || !marker) return;
    // Left of the button, bobbing a little so the eye finds it.
    engine::RectF r = target->screenRect();
    // Unscaled time keeps the marker moving at time scale 0. One sway takes about 1.05 seconds (2π
    // / 6), and beside a button 100 high the marker moves between 43 and 67 left of its edge.
    float bob = std::sin(static_cast<float>(engine::Time::unscaledTime()) * 6.0f) * 0.12f;
    marker->setScreenPosition({r.x - r.h * (0.55f + bob), r.y + r.h * 0.5f});
}

void TitleScript::_TrackStage() {
    GameManager* gm = GameManager::instance;
    // Frames count only while the stage has a player, so stageFrames stays 0 until one exists.
    if (!gm || !gm->player) return;
    ++m_stageFrames;
    engine::Vec3 p = gm->player->transform().position();
    // The first sighting only sets the starting point; otherwise the way from (0, 0) would count
    // as walked. First seen at (3, 4) and then at (6, 8), the player has walked 5.
    if (m_seenPlayer) m_walked += std::hypot(p.x - m_lastX, p.y - m_lastY);
    else m_firstX = p.x, m_firstY = p.y;
    m_seenPlayer = true;
    m_lastX = p.x;
    m_lastY = p.y;
    // Both flags stay set once raised. The result panel is sampled each frame, while the level-up
    // window is known by its counter and so is noticed even after it has closed.
    if (gm->uiResult && gm->uiResult->object()->activeSelf()) m_sawResult = true;
    if (gm->uiLevelUp && gm->uiLevelUp->shownCount > 0) m_sawLevelUp = true;
}

nlohmann::json TitleScript::reportState() const {
    nlohmann::json j;
    j["titleMode"] = GameSettings::isTitleMode;
    j["moneyLoaded"] = m_moneyLoaded;
    j["stageFrames"] = m_stageFrames;
    // The positions are left out until a player was seen, so a reader can tell "no player yet"
    // from a player at (0, 0).
    if (m_seenPlayer) {
        j["playerFirst"] = {{"x", m_firstX}, {"y", m_firstY}};
        j["playerLast"] = {{"x", m_lastX}, {"y", m_lastY}};
    }
    j["walked"] = m_walked;
    j["resultShown"] = m_sawResult;
    j["levelUpShown"] = m_sawLevelUp;
    GameManager* gm = GameManager::instance;
    j["stageLevel"] = gm ? gm->level : 0;
    j["stageKills"] = gm ? gm->kill : 0;
    engine::SceneObject* w = OpenWindow();
    j["window"] = w ? w->name() : "";
    auto* sel = engine::UIEventSystem::selected();
    j["selected"] = sel ? sel->object()->name() : "";
    return j;
}

}  // namespace Quillbrook::Mirelight
