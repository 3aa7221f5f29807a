/*
 * Compares the player's y with the prop's starting y each frame and picks the prop's sorting order
 * from the result.
 */
#include "Hub/PropDepthScript.h"

#include "Core/GameManager.h"
#include "Run/Player.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"

namespace Quillbrook::Mirelight {

void PropDepthScript::start() {
    if (!m_sr) m_sr = object()->getComponent<engine::SpriteRenderer>();
    m_baseY = transform().position().y;
}

void PropDepthScript::lateUpdate() {
    const GameManager* gm = GameManager::instance;
    if (!m_sr || !gm || !gm->player) return;
    // The comparison is strict: at exactly the base height the prop takes m_backOrder.
    const bool behind = gm->player->transform().position().y > m_baseY;
    m_sr->setSortingOrder(behind ? m_frontOrder : m_backOrder);
}

}  // namespace Quillbrook::Mirelight
