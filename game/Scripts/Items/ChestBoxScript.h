#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/render/Sprite.h"

namespace engine {
class SpriteRenderer;
}

namespace Quillbrook::Mirelight {

// A chest box left where a middle boss died: it sparkles through six frames
// a second and, once the character stands on it, opens the reward roulette
// with 1 + (0 to luck) cursors. It stays and tries again while the field is
// frozen for something else.
class ChestBoxScript : public engine::Behaviour {
public:
    engine::Transform* t = nullptr;
    float m_elapsedTime = 0;
    engine::SpriteRenderer* m_sr = nullptr;
    std::vector<engine::Sprite> m_sprites;  // six frames

    // The frame shown after `elapsed` seconds: 1/6 s each, repeating every second.
    static int FrameIndex(float elapsed);

    void update() override;

protected:
    void awake() override;
};

}  // namespace Quillbrook::Mirelight
