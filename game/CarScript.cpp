#include "CarScript.h"

#include "Core/GameSettings.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"

namespace Quillbrook::Mirelight {

void CarScript::awake() { m_t = &transform(); }

void CarScript::start() {
    const int id = GameSettings::playerId;
    if (m_charaSprite && id >= 0 && id < static_cast<int>(m_sprites.size())) m_charaSprite->setSprite(m_sprites[id]);
    // The frame rate is the player's choice from the options: it stays as saved.
    engine::Vec3 p = m_t->localPosition();
    m_defaultP = {p.x, p.y};
}

void CarScript::update() {
    float r = engine::Random::range(-kShake, kShake);
    m_t->setLocalPosition({m_defaultP.x, m_defaultP.y + r, 0});
}

}  // namespace Quillbrook::Mirelight
