/*
 * Animates the chest and, once the player is within reach of it, asks the game manager to start
 * the roulette. The animation comes first in update and keeps its own clock, so the early returns
 * that hold back the opening do not skip a frame choice.
 */
#include "Items/ChestBoxScript.h"

#include <cmath>

#include "Core/GameManager.h"
#include "Run/Player.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"

namespace Quillbrook::Mirelight {

void ChestBoxScript::awake() {
    if (!t) t = &transform();
    if (!m_sr) m_sr = object()->getComponent<engine::SpriteRenderer>();
}

// At 1.25 s, 75 sixtieths have passed; the remainder 15 divided by 10 gives frame 1.
int ChestBoxScript::FrameIndex(float elapsed) {
    const int whole = static_cast<int>(std::floor(elapsed * 60.0f));
    return (whole % 60) / 10;
}

void ChestBoxScript::update() {
    m_elapsedTime += engine::Time::deltaTime();
    const int frame = FrameIndex(m_elapsedTime);
    if (m_sr && frame >= 0 && frame < static_cast<int>(m_sprites.size())) m_sr->setSprite(m_sprites[frame]);

    GameManager* gm = GameManager::instance;
    if (!gm || !gm->player || !t) return;
    // Not while the run stands still (the level-up window, the options, the
    // end): the press meant for that window would also stop the wheel.
    if (!gm->isLive || engine::Time::timeScale() == 0) return;
    const engine::Vec3 a = t->localPosition();
    const engine::Vec3 b = gm->player->transform().localPosition();
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    if (std::sqrt(dx * dx + dy * dy + dz * dz) > 0.8f) return;
    // Negative luck counts as 0, so the range passed on is not reversed and at least one cursor is
    // asked for.
    const int luck = std::max(gm->status.lukcy, 0);
    // The box is switched off only when the mode was accepted; otherwise the next update asks
    // again.
    if (gm->GoChestBoxMode(1 + engine::Random::range(0, luck + 1))) object()->setActive(false);
}

}  // namespace Quillbrook::Mirelight
