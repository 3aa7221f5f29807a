/*
 * Follows the run's boss flags and switches a sprite and its animation on and off together.
 */
#include "Field/BossFallEffect.h"

#include "Core/GameManager.h"
#include "Field/AnimationScript.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"

namespace Quillbrook::Mirelight {

void BossFallEffect::awake() {
    if (!m_sr) m_sr = object()->getComponent<engine::SpriteRenderer>();
    if (!m_animation) m_animation = object()->getComponent<AnimationScript>();
    // m_shown starts as true, so this call passes the no-change check and really hides the burst.
    show(false);
}

void BossFallEffect::show(bool on) {
    // Without this, update would rewind the animation every frame.
    if (on == m_shown) return;
    m_shown = on;
    if (m_sr) m_sr->setEnabled(on);
    if (m_animation) {
        // Every fall starts from the flash.
        m_animation->m_index = 0;
        m_animation->m_elapsedTime = 0;
        m_animation->setEnabled(on);
    }
}

void BossFallEffect::update() {
    const GameManager* gm = GameManager::instance;
    const bool falling = gm && gm->isBossDestroy && !gm->isEndGame;
    // Must precede show, which sets m_shown; the position is taken once a fall.
    if (falling && !m_shown) transform().setPosition({gm->bossDeadPos.x, gm->bossDeadPos.y, 0});
    show(falling);
}

}  // namespace Quillbrook::Mirelight
