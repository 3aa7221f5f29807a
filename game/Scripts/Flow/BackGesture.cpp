#include "Flow/BackGesture.h"

#include "Core/GameManager.h"
#include "Core/GameSettings.h"
#include "Flow/TitleScript.h"
#include "Options/OptionWindowScript.h"
#include "engine/core/SceneManager.h"

namespace Quillbrook::Mirelight {

BackGesture::Outcome BackGesture::Handle() {
    // The title, with the stage playing itself behind it.
    if (auto* title = engine::SceneManager::findComponent<TitleScript>()) {
        return title->OpenOptions() ? Outcome::Opened : Outcome::AskToLeave;
    }
    GameManager* gm = GameManager::instance;
    if (gm && !GameSettings::isTitleMode && gm->m_optionScript) {
        if (gm->m_optionScript->IsOpen()) return Outcome::AskToLeave;
        return gm->m_optionScript->OpenForRun() ? Outcome::Opened : Outcome::Busy;
    }
    // The intro card, event scenes, the gallery, the credits: nothing to pause.
    return Outcome::AskToLeave;
}

}  // namespace Quillbrook::Mirelight
