/*
 * Starts the hub music, lights the counter while the player stands on it, and opens the shop
 * window on a confirmed enter press. The trigger handlers set m_isHit through HubStand, and update
 * reads it.
 */
#include "Hub/ShopScript.h"

#include "Core/AudioManager.h"
#include "Core/GameManager.h"
#include "Core/GameSettings.h"
#include "Hub/HubStand.h"
#include "Hub/LevelUpShopWindowScript.h"
#include "Run/Player.h"
#include "engine/render/SpriteRenderer.h"

namespace Quillbrook::Mirelight {

void ShopScript::start() {
    GameSettings::isTitleMode = false;
    if (AudioManager::instance) AudioManager::instance->PlayBgm(AudioManager::Bgm::Home);
}

void ShopScript::update() {
    GameManager* gm = GameManager::instance;
    // m_isHit stays set while the shop is open, so without the isWait check an enter press inside
    // the window could open it again.
    if (!gm || gm->isWait || !HubStand::Confirmed(m_isHit)) return;
    if (gm->player) gm->player->HideButtonUI();
    if (AudioManager::instance) AudioManager::instance->PlaySfx(AudioManager::Sfx::LevelUp);
    if (m_window) m_window->Show();
}

void ShopScript::onTriggerEnter(engine::Collider& other) {
    if (HubStand::Begin(this, other, m_isHit) && m_sr) m_sr->setSprite(m_enterSprite);
}

void ShopScript::onTriggerExit(engine::Collider& other) {
    if (HubStand::End(this, other, m_isHit) && m_sr) m_sr->setSprite(m_defaultSprite);
}

void ShopScript::onDestroy() { HubStand::Forget(this); }

}  // namespace Quillbrook::Mirelight
