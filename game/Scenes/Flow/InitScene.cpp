/*
 * Sets up the objects the game shares between scenes: audio, input and the notice canvas. Audio is
 * recognised by its instance pointer, input by its object name.
 */
#include "Scenes/Flow/InitScene.h"

#include "Core/AudioManager.h"
#include "Core/GameControllers.h"
#include "Core/InputManager.h"
#include "Core/ScreenAwakeScript.h"
#include "GameStartup.h"
#include "Scenes/Flow/NoticeCanvas.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"

namespace Quillbrook::Mirelight {

void buildInitScene(engine::Scene&) {
    // Created once: a second "Init" (tests that start the game again) reuses them.
    if (!AudioManager::instance) {
        auto* audio = engine::SceneObject::create("AudioManager");
        auto* am = audio->addComponent<AudioManager>();
        am->channels = 16;
        am->useLibrary(gameAudio());
    }
    // The lookup goes by name, so this string and the one given to create must stay the same.
    if (!engine::SceneManager::findObject("InputManager")) {
        auto* input = engine::SceneObject::create("InputManager");
        input->addComponent<InputManager>();
        input->addComponent<GameControllers>();
        input->addComponent<ScreenAwakeScript>();
        // Without this the input object would go with the scene at the next load.
        engine::SceneManager::dontDestroyOnLoad(input);
    }
    buildNoticeCanvas();
}

}  // namespace Quillbrook::Mirelight
