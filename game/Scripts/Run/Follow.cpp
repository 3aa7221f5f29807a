/*
 * Moves its UI element to the player's world position on each fixed step, and leaves it where it
 * is when there is no player.
 */
#include "Run/Follow.h"

#include "Core/GameManager.h"
#include "Run/Player.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace Quillbrook::Mirelight {

void Follow::awake() { rect = object()->getComponent<engine::RectTransform>(); }

void Follow::fixedUpdate() {
    GameManager* gm = GameManager::instance;
    if (!rect || !gm || !gm->player) return;
    rect->followWorldPoint(gm->player->transform().position());
}

}  // namespace Quillbrook::Mirelight
