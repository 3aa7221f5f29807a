/*
 * Swaps the entrance's sprite as the player steps on and off, and requests the EventViewerUI scene
 * on a confirmed enter press. The trigger handlers set m_isHit through HubStand and update polls
 * it.
 */
#include "Hub/EventViewerMoveScript.h"

#include "Core/AudioManager.h"
#include "Core/GameManager.h"
#include "Hub/HubSceneLoad.h"
#include "Hub/HubStand.h"
#include "Run/Player.h"
#include "engine/render/SpriteRenderer.h"

namespace Quillbrook::Mirelight {

void EventViewerMoveScript::update() {
    if (!HubStand::Confirmed(m_isHit)) return;
    if (GameManager::instance && GameManager::instance->player) GameManager::instance->player->HideButtonUI();
    if (AudioManager::instance) AudioManager::instance->PlaySfx(AudioManager::Sfx::LevelUp);
    LoadHubDestination("EventViewerUI");
}

void EventViewerMoveScript::onTriggerEnter(engine::Collider& other) {
    // Begin runs before the m_sr check, so the contact is recorded even without a renderer.
    if (HubStand::Begin(this, other, m_isHit) && m_sr) m_sr->setSprite(m_enterSprite);
}

void EventViewerMoveScript::onTriggerExit(engine::Collider& other) {
    if (HubStand::End(this, other, m_isHit) && m_sr) m_sr->setSprite(m_defaultSprite);
}

void EventViewerMoveScript::onDestroy() { HubStand::Forget(this); }

}  // namespace Quillbrook::Mirelight
