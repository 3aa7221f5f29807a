#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/render/Sprite.h"

namespace engine {
class SceneObject;
class SpriteRenderer;
}  // namespace engine

namespace Quillbrook::Mirelight {

// The intro card's decoration: the chosen character on its ride, shaking a
// little as if on a bumpy road.
class CarScript : public engine::Behaviour {
public:
    engine::Vec2 m_defaultP{};
    std::vector<engine::Sprite> m_sprites;  // one picture per character number
    engine::SpriteRenderer* m_charaSprite = nullptr;
    engine::SceneObject* m_bossesObj = nullptr;  // unused
    engine::Transform* m_t = nullptr;

    // How far the ride shakes up and down, world units.
    static constexpr float kShake = 0.03f;

    void awake() override;
    void start() override;
    void update() override;
};

}  // namespace Quillbrook::Mirelight
