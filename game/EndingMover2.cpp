#include "EndingMover2.h"

#include <algorithm>

#include "Core/AudioManager.h"
#include "Core/SceneFlow.h"
#include "Input/InputEx.h"
#include "Util2d.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Quillbrook::Mirelight {

void EndingMover2::start() {
    engine::Time::setTimeScale(1);
    if (AudioManager::instance) AudioManager::instance->PlayBgm(AudioManager::Bgm::Ending);
}

void EndingMover2::update() {
    Util2d::CameraOrthoUpdate(m_camera);
    SceneFlow::KeepClockRunning();
    const float k = InputEx::PointerHeld() || engine::Input::getKey(engine::Key::Z) ? 2.0f : 1.0f;
    const float dt = engine::Time::deltaTime();
    m_elapsedTime += k * dt;
    if (m_elapsedTime >= kRollSeconds && !m_isLoading) {
        m_isLoading = true;
        SceneFlow::Load("Home");
    }
    if (m_t) {
        // Faster where the panel is longer than the roll would show (a
        // phone's single column): all of it passes in the roll's time.
        float speed = kUnitsPerSecond;
        if (engine::Canvas* canvas = m_t->canvas())
            speed = std::max(speed, (m_t->size().y - canvas->size().y * 0.6f) / kRollSeconds);
        engine::Vec2 p = m_t->anchoredPosition();
        m_t->setAnchoredPosition({p.x, p.y + k * dt * speed});
    }
}

}  // namespace Quillbrook::Mirelight
