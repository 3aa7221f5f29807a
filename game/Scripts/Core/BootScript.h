#pragma once
#include "engine/core/Behaviour.h"

namespace engine {
class UIText;
}

namespace Quillbrook::Mirelight {

// The boot screen, the build's first scene: the game's name and who made
// it, until the first tap, click, key or pad button opens the title.
class BootScript : public engine::Behaviour {
public:
    engine::UIText* m_promptText = nullptr;  // "tap or click to start"; it breathes

    // The primary pointer went down this frame (mouse button or a new touch),
    // or any key or pad button did.
    static bool AnyPress();

    void update() override;

private:
    bool m_isLoading = false;
};

}  // namespace Quillbrook::Mirelight
