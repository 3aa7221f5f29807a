/*
 * Refreshes the run's texts and the boss bar from GameManager every frame, while the item icons
 * change only when UpdateImage() is called. _BuildGrid() makes the slots once from the template,
 * and m_imageList keeps their images in slot order. UpdateImage() fills these from the front and
 * adds further slots when the items outnumber them.
 */
#include "Run/GameUI.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "Core/GameManager.h"
#include "Core/Wallet.h"
#include "Data/ItemData.h"
#include "Field/Enemy.h"
#include "Items/LevelUpItemData.h"
#include "Spawner/SpawnerBase.h"
#include "UI/UITemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UIText.h"

namespace Quillbrook::Mirelight {

// Rounds down to whole seconds: 125.7 left gives "02:05". Exactly 0 still gives "00:00"; only a
// negative rest gives the empty text, which update() uses to hide the time box.
std::string GameUI::TimeText(float maxGameTime, float gameTime) {
    const float r = maxGameTime - gameTime;
    if (r < 0) return "";
    const int minutes = static_cast<int>(std::floor(r / 60.0f));
    const int seconds = static_cast<int>(std::floor(std::fmod(r, 60.0f)));
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d:%02d", minutes, seconds);
    return buf;
}

void GameUI::awake() { _BuildGrid(); }

// Five slots to a row: slot 7 is column 2 of row 1, so it lies 16 to the right of the template and
// 8 below it.
engine::Vec2 GameUI::SlotPosition(int slot) const {
    engine::Vec2 base = m_template ? m_template->anchoredPosition() : engine::Vec2{};
    return {base.x + 8.0f * static_cast<float>(slot % 5), base.y - 8.0f * static_cast<float>(slot / 5)};
}

namespace {
// The image that shows a slot's item: the slot's icon inside its frame, or,
// for a slot without one, the slot's own image.
engine::UIImage* iconOf(engine::SceneObject& slot) {
    if (engine::Transform* icon = slot.transform().find("Icon"))
        if (auto* image = icon->object()->getComponent<engine::UIImage>()) return image;
    return slot.getComponent<engine::UIImage>();
}
}  // namespace

// Returns null when the copy fails or has no image to show, so the result must be checked.
engine::UIImage* GameUI::_AddSlot(int slot) {
    engine::SceneObject* copy = UITemplate::Copy(*m_template->object());
    if (!copy) return nullptr;
    if (auto* r = copy->getComponent<engine::RectTransform>()) r->setAnchoredPosition(SlotPosition(slot));
    auto* image = iconOf(*copy);
    if (image) m_imageList.push_back(image);
    return image;
}

void GameUI::_BuildGrid() {
    // A filled list means the grid exists, so awake() and UpdateImage() can both call this in
    // either order.
    if (!m_template || !m_imageList.empty()) return;
    if (auto* image = iconOf(*m_template->object())) m_imageList.push_back(image);
    for (int a = 0; a < 2; ++a)
        for (int j = 0; j < 5; ++j) {
            // Slot 0 is the template itself, listed above.
            if (a == 0 && j == 0) continue;
            _AddSlot(a * 5 + j);
        }
}

void GameUI::UpdateImage() {
    GameManager* gm = GameManager::instance;
    if (!gm || !m_template) return;
    _BuildGrid();
    int slot = 0;
    for (const LevelUpItemData& e : gm->levelUpItems) {
        // Skipped items take no slot, so the icons close up without gaps.
        if (!e.isOpen || !e.itemData) continue;
        // The eleventh item asks for slot 10, past the ten prepared ones, and gets a new slot that
        // starts a third row.
        engine::UIImage* image = slot < static_cast<int>(m_imageList.size()) ? m_imageList[slot] : _AddSlot(slot);
        if (image) {
            image->setSprite(e.itemData->itemIcon);
            image->object()->setActive(true);
        }
        ++slot;
    }
}

void GameUI::update() {
    GameManager* gm = GameManager::instance;
    if (!gm) return;
    if (m_killText) m_killText->setText(std::to_string(gm->kill));
    if (m_moneyText) m_moneyText->setText(std::to_string(Wallet::Money));
    // The level counts from 0 but is shown from 1.
    if (m_levelText) m_levelText->setText("Lv." + std::to_string(gm->level + 1));
    if (m_timeText) {
        m_timeText->setText(TimeText(gm->maxGameTime, gm->gameTime));
        // An empty box would stay on screen through the boss fight.
        if (m_timePlate) m_timePlate->setActive(!m_timeText->text().empty());
    }
    // Gauge and frame are both needed; without either, the boss's name and health texts are not
    // updated.
    if (m_bossHpBarMain && m_bossHpBarGauge) {
        Enemy* boss = gm->m_boss;
        if (boss && boss->IsAlive()) {
            m_bossHpBarMain->object()->setActive(true);
            // A maxHealth of 0 shows a full gauge instead of dividing by zero.
            float f = boss->maxHealth > 0 ? boss->health / boss->maxHealth : 1.0f;
            m_bossHpBarGauge->setValueWithoutNotify(std::clamp(f, 0.0f, 1.0f));
            if (m_bossVitalText) m_bossVitalText->setText(std::to_string(static_cast<int>(std::trunc(boss->health))));
            if (m_bossNameText) {
                // The same name the cut-in showed: the spawner's.
                const std::string name = gm->m_spwaner ? gm->m_spwaner->BossName() : std::string();
                m_bossNameText->setText(name.empty() ? "BOSS" : name);
            }
        } else {
            m_bossHpBarMain->object()->setActive(false);
        }
    }
}

}  // namespace Quillbrook::Mirelight
