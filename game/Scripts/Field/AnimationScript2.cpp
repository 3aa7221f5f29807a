/*
 * Steps an index through a shared list of sprites, keeping clock and index here so the asset
 * itself is only read.
 */
#include "Field/AnimationScript2.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"

namespace Quillbrook::Mirelight {

void AnimationScript2::start() {
    if (!m_sr) m_sr = object()->getComponent<engine::SpriteRenderer>();
}

void AnimationScript2::update() {
    if (!m_data || m_data->list.empty()) return;
    const int count = static_cast<int>(m_data->list.size());
    // Another asset set in between may be shorter than the last one.
    if (m_index < 0 || m_index >= count) m_index = 0;
    m_elapsedTime += engine::Time::deltaTime();
    if (m_sr) m_sr->setSprite(m_data->list[static_cast<size_t>(m_index)].sprite);
    // At most one step an update: with updates of 0.04 s the switch comes on the third, at 0.12.
    if (m_elapsedTime >= kFrameTime) {
        m_elapsedTime = 0;
        m_index = (m_index + 1) % count;
    }
}

}  // namespace Quillbrook::Mirelight
