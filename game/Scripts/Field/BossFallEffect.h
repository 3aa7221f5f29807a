#pragma once
#include "engine/core/Behaviour.h"

namespace engine {
class SpriteRenderer;
}

namespace Quillbrook::Mirelight {

class AnimationScript;

// The burst where the stage boss fell: shown at the boss's last position from
// its death until the field has been swept, its frames played by the
// AnimationScript beside it. It only watches the run; it changes nothing.
class BossFallEffect : public engine::Behaviour {
public:
    engine::SpriteRenderer* m_sr = nullptr;
    AnimationScript* m_animation = nullptr;

protected:
    void awake() override;
    // Every frame: shows or hides the burst with the run's boss-destroy phase.
    void update() override;

private:
    void show(bool on);
    bool m_shown = true;
};

}  // namespace Quillbrook::Mirelight
