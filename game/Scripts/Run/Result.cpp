/*
 * Fills the panel shown when a run ends and takes the player out of it. Win and Lose both go
 * through _Show, which picks the title, has _ShowFigures write the run's numbers, then stores the
 * outcome as JSON in two function-local statics that outlive the panel. From then on update waits
 * for a press, marks the stored outcome as left and calls GameRetry once. reportState reads the
 * same statics, so it can still describe runs whose panel is gone.
 */
#include "Run/Result.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "Core/GameManager.h"
#include "Core/GameSettings.h"
#include "Core/Wallet.h"
#include "Input/DeviceWords.h"

#include "Data/ItemData.h"
#include "Input/InputEx.h"
#include "Items/LevelUp.h"
#include "Items/RouletteScript.h"
#include "Run/BossEffectScript.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"

namespace Quillbrook::Mirelight {
namespace {
// The last run that ended, for the report after the panel's scene is gone.
nlohmann::json& lastResult() {
    // Null until a run ends; update tests for an object before marking it, since indexing a null
    // json by key would turn it into one.
    static nlohmann::json j = nullptr;
    return j;
}
// Every run that ended in this program, oldest first (a few at most).
nlohmann::json& history() {
    static nlohmann::json j = nlohmann::json::array();
    return j;
}
constexpr size_t kHistory = 8;
// A panel that has not shown a result yet has title -1, which gives the empty name.
const char* titleName(int title) { return title == 1 ? "win" : title == 0 ? "lose" : ""; }

std::string clockText(float seconds) {
    // Negative times count as 0 and fractions are dropped. Minutes do not roll over into hours:
    // 754.9 gives 12:34 and 3725 gives 62:05.
    const int s = static_cast<int>(std::floor(std::max(seconds, 0.0f)));
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d:%02d", s / 60, s % 60);
    return buf;
}

// 1234567 as "1.2M", 12345 as "12.3k", smaller ones whole.
std::string shortNumber(double v) {
    char buf[32];
    // The floor in the last branch keeps 9999.9 at 9999, where %.0f alone would round it up to
    // 10000.
    if (v >= 1e6) std::snprintf(buf, sizeof buf, "%.1fM", v / 1e6);
    else if (v >= 1e4) std::snprintf(buf, sizeof buf, "%.1fk", v / 1e3);
    else std::snprintf(buf, sizeof buf, "%.0f", std::floor(v));
    return buf;
}

// WeaponLines and ItemLines split on this one test, so an owned item lands in exactly one of the
// two lists.
bool isWeapon(const ItemData& d) {
    return d.itemType == ItemData::ItemType::Melee || d.itemType == ItemData::ItemType::Range;
}
}  // namespace

std::vector<Result::Line> Result::WeaponLines(const GameManager& gm) {
    std::vector<Line> out;
    for (const LevelUpItemData& e : gm.levelUpItems) {
        if (!e.isOpen || !e.itemData || !isWeapon(*e.itemData)) continue;
        // A weapon that never hit gets zeros here and is still listed.
        const WeaponTally::Entry t = gm.weaponTally.Of(e.itemData->itemId);
        // Stored levels count from 0, so a stored 0 is listed as level 1.
        out.push_back({e.itemData->itemId, e.level + 1, t.damage, t.kills});
    }
    // The stable sort keeps catalogue order between equal damages, such as several weapons at 0.
    std::stable_sort(out.begin(), out.end(), [](const Line& a, const Line& b) { return a.damage > b.damage; });
    return out;
}

std::vector<Result::Line> Result::ItemLines(const GameManager& gm) {
    std::vector<Line> out;
    for (const LevelUpItemData& e : gm.levelUpItems)
        if (e.isOpen && e.itemData && !isWeapon(*e.itemData)) out.push_back({e.itemData->itemId, e.level + 1, 0, 0});
    return out;
}

void Result::_ShowFigures(const GameManager& gm, bool en) {
    // Each widget pointer may be null; its part of the panel is then skipped.
    if (m_summaryText) {
        char buf[200];
        std::snprintf(buf, sizeof buf,
                      en ? "Time %s    Level %d    Kills %d    Coins %d"
                         : "時間 %s    レベル %d    撃破 %d    コイン %d",
                      clockText(gm.gameTime).c_str(), gm.level + 1, gm.kill, Wallet::Money);
        m_summaryText->setText(buf);
    }
    const std::vector<Line> weapons = WeaponLines(gm);
    if (m_weaponHeader) m_weaponHeader->setActive(!weapons.empty());
    if (m_secondTitles) m_secondTitles->setActive(weapons.size() > 1);
    // Runs over the rows, not the weapons: spare rows are hidden, and weapons beyond the last row,
    // those with the least damage, are not shown.
    for (size_t i = 0; i < m_weaponRows.size(); ++i) {
        WeaponRow& row = m_weaponRows[i];
        const bool shown = i < weapons.size();
        if (row.root) row.root->setActive(shown);
        if (!shown) continue;
        const Line& w = weapons[i];
        const ItemData& d = gm.GetItemData(w.itemId);
        if (row.icon) row.icon->setSprite(d.itemIcon);
        if (row.name) row.name->setText(d.GetItemName());
        if (row.level) row.level->setText("Lv." + std::to_string(w.level));
        if (row.damage) row.damage->setText(shortNumber(w.damage));
        if (row.kills) row.kills->setText(std::to_string(w.kills));
    }
    const std::vector<Line> items = ItemLines(gm);
    if (m_itemsLabel) {
        // Sideways on a phone the icons go without their heading.
        const engine::Canvas* canvas =
            m_itemsLabel->rectTransform() ? m_itemsLabel->rectTransform()->canvas() : nullptr;
        // Without a canvas to ask, the heading counts as having room.
        const bool roomy = !canvas || canvas->sizeClass() != engine::UISizeClass::Compact;
        m_itemsLabel->object()->setActive(!items.empty() && roomy);
        m_itemsLabel->setText(en ? "Items" : "アイテム");
    }
    for (size_t i = 0; i < m_itemIcons.size(); ++i) {
        const bool shown = i < items.size();
        if (m_itemIcons[i]) {
            m_itemIcons[i]->object()->setActive(shown);
            if (shown) m_itemIcons[i]->setSprite(gm.GetItemData(items[i].itemId).itemIcon);
        }
        // The level labels are matched to the icons by index and may be fewer than them.
        if (i < m_itemLevels.size() && m_itemLevels[i]) {
            m_itemLevels[i]->object()->setActive(shown);
            if (shown) m_itemLevels[i]->setText("Lv." + std::to_string(items[i].level));
        }
    }
}

void Result::ForgetRuns() {
    lastResult() = nullptr;
    history() = nlohmann::json::array();
}

void Result::onEnable() {
    // Restarts the tap delay and rearms leaving each time the panel is enabled.
    m_shownFrames = 0;
    m_isRetry = false;
}

void Result::_Show(int title) {
    m_title = title;
    for (size_t i = 0; i < titles.size(); ++i)
        if (titles[i]) titles[i]->setActive(static_cast<int>(i) == title);
    const bool en = GameSettings::laungage != 0;
    static const char* texts[2][2] = {{"ゲームオーバー", "GAME OVER"}, {"ステージクリア！", "STAGE CLEAR!"}};
    // The bound of 2 keeps the index inside texts, however many title objects are set.
    for (size_t i = 0; i < titles.size() && i < 2; ++i)
        if (titles[i])
            if (auto* text = titles[i]->getComponent<engine::UIText>()) text->setText(texts[i][en ? 1 : 0]);
    if (m_hintText) m_hintText->setText(DeviceWords::Text(DeviceWords::Prompt::Continue));
    GameManager* gm = GameManager::instance;
    // Must come before the record is built, which copies the summary text written here.
    if (gm) _ShowFigures(*gm, en);
    nlohmann::json last = {{"title", titleName(title)}, {"isVictory", title == 1}, {"left", false}};
    if (gm) {
        // The raw level, one below the number in the summary; the levels in the weapon and item
        // lists already count from 1.
        last["level"] = gm->level;
        last["kill"] = gm->kill;
        last["gameTime"] = gm->gameTime;
        nlohmann::json weapons = nlohmann::json::array(), items = nlohmann::json::array();
        for (const Line& w : WeaponLines(*gm))
            weapons.push_back({{"itemId", w.itemId}, {"level", w.level}, {"damage", w.damage}, {"kills", w.kills}});
        for (const Line& it : ItemLines(*gm)) items.push_back({{"itemId", it.itemId}, {"level", it.level}});
        last["weapons"] = weapons;
        last["items"] = items;
        if (m_summaryText) last["summary"] = m_summaryText->text();
        if (gm->uiLevelUp) last["levelUps"] = gm->uiLevelUp->pickedCount;
        if (gm->m_roullete)
            last["roulettes"] = {{"opened", gm->m_roullete->openedCount}, {"closed", gm->m_roullete->closedCount}};
        if (gm->m_bossEffect) last["bossCutIns"] = gm->m_bossEffect->endedCount;
    }
    lastResult() = last;
    // Dropping the oldest entry before adding keeps the history at 8 runs at most.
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
    // Z and cancel work at once, while enter and touch count only from the 31st update after
    // enabling.
    if (!go && m_shownFrames > kTouchDelayFrames) go = InputEx::IsEnter() || InputEx::IsTouch();
    // With no manager the press is dropped before the latch is set, so a later one can still
    // leave.
    if (!go || !GameManager::instance) return;
    // One press leaves once, even when the key also reaches the enter button.
    m_isRetry = true;
    // The last result and the history hold separate copies of the run, so both need the mark.
    if (lastResult().is_object()) lastResult()["left"] = true;
    if (!history().empty()) history().back()["left"] = true;
    GameManager::instance->GameRetry();
}

nlohmann::json Result::reportState() const {
    // A hidden panel reports no title, but the stored runs are still given.
    return {{"shown", object()->activeInHierarchy() && m_title >= 0},
            {"title", object()->activeInHierarchy() ? titleName(m_title) : ""},
            {"last", lastResult()},
            {"history", history()}};
}

}  // namespace Quillbrook::Mirelight
