#include "EndingMover2.h"

#include "Core/AudioManager.h"
#include "Core/SceneFlow.h"
#include "Input/InputEx.h"
#include "Util2d.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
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
        engine::Vec2 p = m_t->anchoredPosition();
        m_t->setAnchoredPosition({p.x, p.y + k * dt * kUnitsPerSecond});
    }
}

}  // namespace Quillbrook::Mirelight
