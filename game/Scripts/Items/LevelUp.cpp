/*
 * Runs the level-up choice from opening to closing. Show stops the run, has Next fill the panels
 * and puts the cursor on the first one. A pick by key or pointer reaches Item::OnClick, which
 * applies the offer and calls Hide; that only locks the window and starts a countdown. When the
 * countdown ends, update hides the window by its scale and resumes the run. The panels' active
 * flags and selection are the state these steps share.
 */
#include "Items/LevelUp.h"

#include <cmath>
#include <string>

#include "Core/AudioManager.h"
#include "Core/GameManager.h"
#include "Core/GameSettings.h"
#include "Data/CharaData.h"
#include "Data/ItemData.h"
#include "Input/InputEx.h"
#include "Items/Item.h"
#include "Items/LevelUpItemData.h"
#include "UI/UITemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"

namespace Quillbrook::Mirelight {
namespace {
// Falls back to 60 when no positive target is set, so the countdown step never divides by 0.
float targetFrameRate() {
    int f = engine::Time::targetFrameRate();
    return static_cast<float>(f > 0 ? f : 60);
}
}  // namespace

// Goes straight to the table entry without passing through Hide, so this call itself neither locks
// the window nor counts a pick. An index outside the table is ignored.
void LevelUp::Select(int index) {
    GameManager* gm = GameManager::instance;
    if (!gm || index < 0 || index >= static_cast<int>(gm->levelUpItems.size())) return;
    gm->levelUpItems[index].OnClick();
}

void LevelUp::_Init() {
    // A found rect marks the setup as done, so opening the window again does not copy the panels a
    // second time.
    if (rect) return;
    rect = object()->getComponent<engine::RectTransform>();
    if (m_panelTemplate) {
        for (int k = 1; k <= 3; ++k) {
            engine::SceneObject* copy = UITemplate::Copy(*m_panelTemplate);
            if (!copy) break;
            // The copies sit below one another at y = -25, -50 and -75.
            if (auto* r = copy->getComponent<engine::RectTransform>()) r->setAnchoredPosition({0, -25.0f * k});
        }
    }
    // Collected after the copying so that the new panels are included. Each one needs its
    // callbacks set below, since cloning an Item leaves them empty.
    items = object()->getComponentsInChildren<Item>(true);
    for (size_t i = 0; i < items.size(); ++i) {
        Item* it = items[i];
        it->index = static_cast<int>(i);
        it->SetMaster(this);
        it->m_onClickFunc = [this] { Hide(); };
        it->m_onCursorFunc = [this](int v) { _Update(v); };
    }
    transform().setLocalScale({0, 0, 1});
}

void LevelUp::Show() {
    if (m_itemPanelT) {
        engine::Vec2 p = m_itemPanelT->anchoredPosition();
        // Setting the sign instead of flipping it gives the same layout each time the window
        // opens: panels at positive x, portrait at negative x.
        m_itemPanelT->setAnchoredPosition({std::fabs(p.x), p.y});
    }
    if (m_image) {
        if (auto* r = m_image->rectTransform()) {
            engine::Vec2 p = r->anchoredPosition();
            r->setAnchoredPosition({-std::fabs(p.x), p.y});
        }
    }
    m_isLock = false;
    object()->setActive(true);
    _Init();
    GameManager* gm = GameManager::instance;
    if (m_levelText) m_levelText->setText("Lv " + std::to_string((gm ? gm->level : 0) + 1));
    Next();
    // Must come after _Init, which sets the scale to 0 on the first opening.
    transform().setLocalScale({1, 1, 1});
    ++shownCount;
    if (gm) gm->Stop();
    if (AudioManager::instance) {
        AudioManager::instance->PlaySfxForce(AudioManager::Sfx::LevelUp);
        AudioManager::instance->EffectBgm(true);
    }
    if (m_titleText)
        m_titleText->setText(GameSettings::laungage != 0 ? "Level Up!\nChoose one item"
                                                         : "Level Up!\nアイテムを一つ選択");
    if (m_image && gm) {
        const engine::Sprite& thumb = gm->GetPlayerData().thumb;
        m_image->setSprite(thumb);
        if (auto* r = m_image->rectTransform()) {
            float h = static_cast<float>(thumb.rect.h);
            // Keeps the picture's proportions at a height of 135: a 64 by 96 thumb becomes 90
            // wide. A height of 0 falls back to a square.
            float w = h > 0 ? 135.0f * static_cast<float>(thumb.rect.w) / h : 135.0f;
            r->setSize({w, 135});
        }
        m_image->object()->setActive(true);
    }
    // Runs after Next, which decides the active panels. Inactive ones are deselected too, so a
    // choice from the last opening does not linger.
    bool first = true;
    for (Item* it : items) {
        if (!it->object()->activeSelf()) {
            it->isSelect(false);
            continue;
        }
        it->isSelect(first);
        first = false;
    }
}

void LevelUp::Next() {
    for (Item* it : items) it->object()->setActive(false);
    GameManager* gm = GameManager::instance;
    if (!gm) return;
    std::vector<LevelUpItemData*> offers = gm->CreateRandomItemTable(4, false);
    // Offers fill the panels from index 0 up without gaps, which ChangeSelectPanel relies on.
    // Offers beyond the number of panels are dropped.
    for (size_t i = 0; i < offers.size() && i < items.size(); ++i) {
        items[i]->itemData = offers[i];
        items[i]->object()->setActive(true);
        items[i]->UpdateImage();
    }
}

// Relies on the chosen panel being the selected one, as it is the only one left on screen. The
// lock refuses further picks until the next Show; the closing itself is left to update.
void LevelUp::Hide() {
    m_isLock = true;
    ++pickedCount;
    if (AudioManager::instance) AudioManager::instance->PlaySfx(AudioManager::Sfx::Select);
    for (Item* it : items)
        if (!it->isSelect()) it->object()->setActive(false);
    m_hideWaitTime = 0.6f;
}

void LevelUp::DecideItem() {
    if (m_isLock) return;
    // The first click that is taken locks the window through Hide, so no other panel can be taken
    // in the same loop.
    for (Item* it : items)
        if (it->object()->activeSelf() && it->isSelect()) it->OnClick();
}

void LevelUp::ChangeSelectPanel(int num) {
    int active = 0;
    int current = -1;
    for (size_t i = 0; i < items.size(); ++i) {
        if (!items[i]->object()->activeSelf()) continue;
        ++active;
        if (current < 0 && items[i]->isSelect()) current = static_cast<int>(i);
    }
    int target = 0;
    if (current >= 0) {
        target = current + num;
        // The cursor stops at the ends instead of wrapping: with three panels, moving down from 2
        // gives min(3, 2) = 2. With nothing selected it goes to panel 0.
        target = target < 0 ? 0 : std::min(target, active - 1);
    }
    _Update(target);
}

void LevelUp::_Update(int index) {
    for (size_t i = 0; i < items.size(); ++i) items[i]->isSelect(static_cast<int>(i) == index);
}

void LevelUp::update() {
    // The cursor moves before the pick is tested, so when both arrive in one frame the newly
    // selected panel is taken.
    if (InputEx::IsDown()) ChangeSelectPanel(1);
    else if (InputEx::IsUp()) ChangeSelectPanel(-1);
    if (InputEx::IsEnterButton()) DecideItem();

    if (m_hideWaitTime > 0) {
        m_hideWaitTime -= 1.0f / targetFrameRate();
        // Only a shown window closes: the countdown also runs out once after
        // the scene starts, and resuming then would wake a run that has
        // already stopped (a death or a pause in its first 0.6 s).
        if (m_hideWaitTime <= 0 && isShown()) {
            if (AudioManager::instance) AudioManager::instance->EffectBgm(false);
            transform().setLocalScale({0, 0, 1});
            if (GameManager::instance) GameManager::instance->Resume();
            if (m_image) m_image->object()->setActive(false);
        }
    }
}

// Closing changes the scale and leaves the object active, so the scale tells whether the window is
// shown.
bool LevelUp::isShown() const { return transform().localScale().x > 0.5f; }

nlohmann::json LevelUp::reportState() const {
    nlohmann::json j;
    j["shown"] = isShown();
    j["locked"] = m_isLock;
    nlohmann::json offers = nlohmann::json::array();
    int cursor = -1;
    for (Item* it : items) {
        if (!it->object()->activeSelf() || !it->itemData || !it->itemData->itemData) continue;
        // The cursor is a panel index, not a position in the offers list, and stays -1 when no
        // listed panel is selected.
        if (it->isSelect()) cursor = it->index;
        offers.push_back({{"itemId", it->itemData->itemData->itemId}, {"name", it->itemData->itemData->GetItemName()}});
    }
    j["offers"] = offers;
    j["cursor"] = cursor;
    j["shownCount"] = shownCount;
    j["pickedCount"] = pickedCount;
    return j;
}

}  // namespace Quillbrook::Mirelight
