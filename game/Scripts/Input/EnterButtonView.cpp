#include "Input/EnterButtonView.h"

#include "Core/GameManager.h"
#include "Core/GameSettings.h"
#include "Input/InputEx.h"
#include "Run/Player.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGraphic.h"

namespace Quillbrook::Mirelight {

void EnterButtonView::awake() {
    if (!m_button) m_button = object()->getComponent<engine::UIButton>();
    m_graphics = object()->getComponentsInChildren<engine::UIGraphic>(true);
    // Hidden from the first frame on: it shows once it is wanted.
    _Show(false);
}

bool EnterButtonView::ShouldShow(const engine::UIButton& button) {
    if (!InputEx::IsTouchPlayer() || !button.interactable()) return false;
    GameManager* gm = GameManager::instance;
    if (!gm || GameSettings::isTitleMode || !gm->player || !gm->player->IsButtonUIShown()) return false;
    // The level-up window and the result stop the run; the roulette, the cut-in
    // and the hub's shop window make it wait; the options window stops time.
    return gm->isLive && !gm->isWait && engine::Time::timeScale() != 0;
}

void EnterButtonView::lateUpdate() {
    if (m_button) _Show(ShouldShow(*m_button));
}

void EnterButtonView::_Show(bool show) {
    if (show == m_isShown) return;
    m_isShown = show;
    for (engine::UIGraphic* g : m_graphics)
        if (g) g->setEnabled(show);
}

}  // namespace Quillbrook::Mirelight
