/*
 * Pulses the prompt's opacity and, on the first press of any kind, asks SceneFlow for the title
 * scene.
 */
#include "Core/BootScript.h"

#include <cmath>

#include "Core/SceneFlow.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/UIText.h"

namespace Quillbrook::Mirelight {

bool BootScript::AnyPress() {
    using engine::Input;
    if (Input::getMouseButtonDown(0)) return true;
    for (int i = 0; i < Input::touchCount(); ++i)
        if (Input::touch(i).phase == engine::TouchPhase::Began) return true;
    // Starts at 1, so key value 0 is not tested.
    for (int k = 1; k < static_cast<int>(engine::Key::Count); ++k)
        if (Input::getKeyDown(static_cast<engine::Key>(k))) return true;
    for (int b = 0; b < static_cast<int>(engine::PadButton::Count); ++b)
        if (Input::getPadButtonDown(static_cast<engine::PadButton>(b))) return true;
    return false;
}

void BootScript::update() {
    SceneFlow::KeepClockRunning();
    if (m_promptText) {
        engine::Color c = m_promptText->color();
        float t = static_cast<float>(engine::Time::unscaledTime());
        // Alpha swings between 0.10 and 1.0, about once every 2.1 seconds (2π / 3), on unscaled
        // time.
        m_promptText->setColor({c.r, c.g, c.b, 0.55f + 0.45f * std::cos(t * 3.0f)});
    }
    if (m_isLoading || !AnyPress()) return;
    // Set before loading, so presses in later frames cannot request the scene again.
    m_isLoading = true;
    SceneFlow::Load("Title");
}

}  // namespace Quillbrook::Mirelight
