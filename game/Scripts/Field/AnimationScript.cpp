#include "Field/AnimationScript.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"

namespace Quillbrook::Mirelight {

void AnimationScript::start() {
    if (!m_sr) m_sr = object()->getComponent<engine::SpriteRenderer>();
}

void AnimationScript::update() {
    // A list emptied or shortened by hand must not be read past its end.
    const int count = static_cast<int>(m_list.size());
    if (count == 0) return;
    if (m_index < 0 || m_index >= count) m_index = 0;
    m_elapsedTime += engine::Time::deltaTime();
    const AnimationFrameData& frame = m_list[static_cast<size_t>(m_index)];
    if (m_sr) m_sr->setSprite(frame.sprite);
    if (m_elapsedTime >= frame.time) {
        m_elapsedTime = 0;
        m_index = (m_index + 1) % count;
    }
}

}  // namespace Quillbrook::Mirelight
