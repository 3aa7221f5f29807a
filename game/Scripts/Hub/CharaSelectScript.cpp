/*
 * Fills the character card on SetChara and slides its portrait to the resting place over the
 * following frames. The panel is reached through s_instance, and m_shown is null whenever the
 * portrait is hidden.
 */
#include "Hub/CharaSelectScript.h"

#include "Core/GameManager.h"
#include "Core/GameSettings.h"
#include "Data/CharaData.h"
#include "Run/Player.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"

namespace Quillbrook::Mirelight {

CharaSelectScript* CharaSelectScript::s_instance = nullptr;

void CharaSelectScript::start() {
    for (engine::SceneObject* o : m_outer)
        if (o) o->setActive(true);
    HideChara();
}

void CharaSelectScript::onDestroy() {
    // A newer panel may have taken the slot in its awake(); it must not be cleared by the old one
    // going away.
    if (s_instance == this) s_instance = nullptr;
}

void CharaSelectScript::SetChara(const CharaData& data) {
    // Only the address is kept, so the data has to outlive its time on the card.
    m_shown = &data;
    if (m_charaThumb) {
        m_charaThumb->setSprite(data.thumb);
        float w = 135.0f;
        // The height is fixed at 135 and the width keeps the sprite's proportions: 64 by 128 gives
        // 67.5. A sprite without height stays square, which avoids a division by zero.
        if (data.thumb.rect.h > 0)
            w = 135.0f * static_cast<float>(data.thumb.rect.w) / static_cast<float>(data.thumb.rect.h);
        engine::RectTransform* r = m_charaThumb->rectTransform();
        r->setSizeDelta({w, 135.0f});
        m_charaThumb->object()->setActive(true);
        r->setAnchoredPosition({-240, 0});
    }
    const bool en = GameSettings::laungage != 0;
    if (m_nameText) m_nameText->setText(en ? data.charaNameEn : data.charaName);
    if (m_descriptText) m_descriptText->setText(en ? data.descriptEn : data.descript);
    if (GameManager::instance && GameManager::instance->player) GameManager::instance->player->ShowButtonUI("");
}

void CharaSelectScript::HideChara() {
    if (GameManager::instance && GameManager::instance->player) GameManager::instance->player->HideButtonUI();
    HidePortrait();
}

void CharaSelectScript::HidePortrait() {
    m_shown = nullptr;
    if (m_charaThumb) m_charaThumb->object()->setActive(false);
}

void CharaSelectScript::update() {
    if (!m_charaThumb) return;
    engine::RectTransform* r = m_charaThumb->rectTransform();
    engine::Vec2 p = r->anchoredPosition();
    // Steps count per frame, not per second: x runs -240, -120, -60, -30 and so on toward 0.
    r->setAnchoredPosition(p + (engine::Vec2{} - p) * 0.5f);
}

}  // namespace Quillbrook::Mirelight
