/*
 * Animates a character's figure, hides it while that character is the one in play, and turns the
 * player's contact and enter press into a switch of character. Contacts go through HubStand, which
 * sets and clears m_isHit; update polls that flag, while the trigger handlers only open or hide
 * the panel.
 */
#include "Hub/CharacterChangeScript.h"

#include "Core/AudioManager.h"
#include "Core/GameManager.h"
#include "Core/GameSettings.h"
#include "Data/CharaData.h"
#include "Hub/CharaSelectScript.h"
#include "Hub/HubStand.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"

namespace Quillbrook::Mirelight {

void CharacterChangeScript::start() { m_col = object()->getComponentsInChildren<engine::Collider>(true); }

void CharacterChangeScript::update() {
    if (!m_charaData) return;
    // The renderer and colliders are switched off rather than the object, so update keeps running
    // and can bring the figure back once playerId changes.
    if (m_charaData->id == GameSettings::playerId) {
        if (m_sr) m_sr->setEnabled(false);
        for (engine::Collider* c : m_col) c->setEnabled(false);
        return;
    }
    for (engine::Collider* c : m_col) c->setEnabled(true);
    if (m_sr) m_sr->setEnabled(true);
    m_elapsedTime += engine::Time::deltaTime();
    const auto& frames = m_charaData->sprites;
    if (m_sr && !frames.empty()) {
        int n = static_cast<int>(frames.size());
        // Twenty sprites a second: with 8 sprites, 0.5 s gives k = 10 and sprite 2. The second
        // modulo keeps the index from going negative.
        int k = engine::math::roundToEven(m_elapsedTime * 20.0);
        m_sr->setSprite(frames[((k % n) + n) % n]);
    }
    if (HubStand::Confirmed(m_isHit)) {
        if (AudioManager::instance) AudioManager::instance->_PlaySfx(AudioManager::Sfx::LevelUp);
        ++switchCount;
        if (GameManager::instance) GameManager::instance->ChangePlayer(m_charaData->id);
    }
}

void CharacterChangeScript::onTriggerEnter(engine::Collider& other) {
    // The data check comes first, so a picker without data is never marked as stood on.
    if (!m_charaData || !HubStand::Begin(this, other, m_isHit)) return;
    if (CharaSelectScript* panel = CharaSelectScript::GetInstance()) panel->SetChara(*m_charaData);
}

void CharacterChangeScript::onTriggerExit(engine::Collider& other) {
    if (!HubStand::End(this, other, m_isHit)) return;
    CharaSelectScript* panel = CharaSelectScript::GetInstance();
    if (!panel) return;
    // Stepping straight onto the next picker: its panel stays.
    if (!HubStand::IsOnAny()) panel->HideChara();
    else if (panel->ShownChara() == m_charaData) panel->HidePortrait();
}

void CharacterChangeScript::onDestroy() { HubStand::Forget(this); }

}  // namespace Quillbrook::Mirelight
