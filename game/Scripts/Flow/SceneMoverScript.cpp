#include "Flow/SceneMoverScript.h"

#include "Core/GameSettings.h"
#include "Core/SaveKeys.h"
#include "Core/SceneFlow.h"
#include "Input/InputEx.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/storage/SaveStore.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"

namespace Quillbrook::Mirelight {

std::string SceneMoverScript::NextScene;

namespace {
// Per frame, not per second: the fade takes the same number of frames at any speed.
void easeTo(engine::UIImage* image, const engine::Color& target) {
    if (!image) return;
    engine::Color c = image->color();
    image->setColor({c.r + (target.r - c.r) * 0.1f, c.g + (target.g - c.g) * 0.1f, c.b + (target.b - c.b) * 0.1f,
                     c.a + (target.a - c.a) * 0.1f});
}
}  // namespace

bool SceneMoverScript::_IsContinuePressed() {
    // Whatever leaves the result panel before it leaves this screen too: a
    // pad player has no Z or X to press.
    return engine::Input::getButtonDown("Submit") || InputEx::IsCancel() || InputEx::IsEnter() || InputEx::IsTouch();
}

void SceneMoverScript::start() { engine::Time::setTimeScale(GameSettings::baseTimeScale); }

void SceneMoverScript::update() {
    SceneFlow::KeepClockRunning();
    m_elapsedTime += engine::Time::deltaTime();
    if (!m_isGo) {
        easeTo(m_fadeImage, {0, 0, 0, 0});
        const bool ready = m_elapsedTime > kWaitSeconds;
        if (m_text) m_text->setEnabled(ready);
        if (ready && _IsContinuePressed()) {
            m_elapsedTime = 0;
            m_isGo = true;
        }
    }
    if (m_isGo) {
        easeTo(m_fadeImage, {0, 0, 0, 1});
        if (m_elapsedTime >= kLeaveSeconds && !m_isLoading) {
            m_isLoading = true;
            auto& store = engine::SaveStore::global();
            if (engine::SceneManager::isLoaded("4_0_n") && !store.exists(SaveKeys::Ending1)) {
                store.save(SaveKeys::Ending1, true);
                SceneFlow::Load("ending2");
            } else {
                SceneFlow::Load("Home");
            }
        }
    }
}

}  // namespace Quillbrook::Mirelight
