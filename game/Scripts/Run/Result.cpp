#include "Run/Result.h"

#include <cstdio>

#include "Core/GameManager.h"
#include "Core/GameSettings.h"
#include "Core/Wallet.h"
#include "Input/DeviceWords.h"
#include "Input/InputEx.h"
#include "Items/LevelUp.h"
#include "Items/RouletteScript.h"
#include "Run/BossEffectScript.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/UIText.h"

namespace Quillbrook::Mirelight {
namespace {
// The last run that ended, for the report after the panel's scene is gone.
nlohmann::json& lastResult() {
    static nlohmann::json j = nullptr;
    return j;
}
// Every run that ended in this program, oldest first (a few at most).
nlohmann::json& history() {
    static nlohmann::json j = nlohmann::json::array();
    return j;
}
constexpr size_t kHistory = 8;
const char* titleName(int title) { return title == 1 ? "win" : title == 0 ? "lose" : ""; }
}  // namespace

void Result::ForgetRuns() {
    lastResult() = nullptr;
    history() = nlohmann::json::array();
}

void Result::onEnable() {
    m_shownFrames = 0;
    m_isRetry = false;
}

void Result::_Show(int title) {
    m_title = title;
    for (size_t i = 0; i < titles.size(); ++i)
        if (titles[i]) titles[i]->setActive(static_cast<int>(i) == title);
    const bool en = GameSettings::laungage != 0;
    static const char* texts[2][2] = {{"ゲームオーバー", "GAME OVER"}, {"ステージクリア！", "STAGE CLEAR!"}};
    for (size_t i = 0; i < titles.size() && i < 2; ++i)
        if (titles[i])
            if (auto* text = titles[i]->getComponent<engine::UIText>()) text->setText(texts[i][en ? 1 : 0]);
    if (m_hintText) m_hintText->setText(DeviceWords::Text(DeviceWords::Prompt::Continue));
    GameManager* gm = GameManager::instance;
    if (m_summaryText && gm) {
        char buf[160];
        std::snprintf(buf, sizeof buf, en ? "Level %d    Kills %d    Coins %d" : "レベル %d    撃破 %d    コイン %d",
                      gm->level + 1, gm->kill, Wallet::Money);
        m_summaryText->setText(buf);
    }
    nlohmann::json last = {{"title", titleName(title)}, {"isVictory", title == 1}, {"left", false}};
    if (gm) {
        last["level"] = gm->level;
        last["kill"] = gm->kill;
        last["gameTime"] = gm->gameTime;
        if (gm->uiLevelUp) last["levelUps"] = gm->uiLevelUp->pickedCount;
        if (gm->m_roullete)
            last["roulettes"] = {{"opened", gm->m_roullete->openedCount}, {"closed", gm->m_roullete->closedCount}};
        if (gm->m_bossEffect) last["bossCutIns"] = gm->m_bossEffect->endedCount;
    }
    lastResult() = last;
    if (history().size() >= kHistory) history().erase(history().begin());
    history().push_back(last);
}

void Result::Win() { _Show(1); }
void Result::Lose() { _Show(0); }

void Result::update() {
    ++m_shownFrames;
    if (m_isRetry) return;
    // Z, or cancel the way every screen reads it (X, Escape, Backspace, pad B).
    bool go = engine::Input::getKeyDown(engine::Key::Z) || InputEx::IsCancel();
    if (!go && m_shownFrames > kTouchDelayFrames) go = InputEx::IsEnter() || InputEx::IsTouch();
    if (!go || !GameManager::instance) return;
    // One press leaves once, even when the key also reaches the enter button.
    m_isRetry = true;
    if (lastResult().is_object()) lastResult()["left"] = true;
    if (!history().empty()) history().back()["left"] = true;
    GameManager::instance->GameRetry();
}

nlohmann::json Result::reportState() const {
    return {{"shown", object()->activeInHierarchy() && m_title >= 0},
            {"title", object()->activeInHierarchy() ? titleName(m_title) : ""},
            {"last", lastResult()},
            {"history", history()}};
}

}  // namespace Quillbrook::Mirelight
