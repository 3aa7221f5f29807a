#include "Events/EventSceneScript.h"

#include "Events/EventStillScript.h"
#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/storage/SaveStore.h"

namespace Quillbrook::Mirelight {

void EventSceneScript::start() {
    if (engine::Scene* active = engine::SceneManager::activeScene())
        engine::SaveStore::global().save(active->name(), true);
    if (engine::SceneManager::isLoaded("EventViewerUI")) return;
    // The continue screen takes confirm and tap too: it waits for the last
    // still, so that those presses turn the pictures and do not end the story.
    if (m_stills && !m_stills->IsLast()) m_waitsForLastStill = true;
    else addContinueScreen();
}

void EventSceneScript::addContinueScreen() {
    m_waitsForLastStill = false;
    if (!engine::SceneManager::isLoaded("EventUI")) engine::SceneManager::loadSceneAdditive("EventUI");
}

void EventSceneScript::update() {
    if (m_camera) {
        engine::Vec2i screen = engine::Application::screenSize();
        if (screen.y > 0) m_camera->setOrthographicSize(OrthoSizeFor(static_cast<float>(screen.x) / screen.y));
    }
    if (m_waitsForLastStill && m_stills && m_stills->IsLast()) addContinueScreen();
}

}  // namespace Quillbrook::Mirelight
