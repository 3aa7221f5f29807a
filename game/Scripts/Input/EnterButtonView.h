#pragma once
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {
class UIButton;
class UIGraphic;
}  // namespace engine

namespace Quillbrook::Mirelight {

// Draws the on-screen enter button only where a finger could want it: once
// a touch has been seen (or on a touch-screen device), while a spot of the
// field offers an action it does (Player::ShowButtonUI), and never while a
// window, the roulette, the boss cut-in or the result holds the run. Hidden,
// it is neither drawn nor hit by the pointer, yet still usable: the keyboard
// and the pad press it through the UI's submit keys.
class EnterButtonView : public engine::Behaviour {
public:
    engine::UIButton* m_button = nullptr;  // on the same object unless set

    // Whether the button should be drawn now.
    static bool ShouldShow(const engine::UIButton& button);
    bool IsShown() const { return m_isShown; }

protected:
    void awake() override;
    void lateUpdate() override;

private:
    void _Show(bool show);

    std::vector<engine::UIGraphic*> m_graphics;
    bool m_isShown = true;
};

}  // namespace Quillbrook::Mirelight
