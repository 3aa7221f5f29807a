#pragma once
#include "engine/core/Behaviour.h"

namespace engine {
class SpriteRenderer;
}

namespace Quillbrook::Mirelight {

// One of the character's two hand sprites. After every frame it follows the
// way the character faces: the left hand turns, the right hand moves, and the
// hand on the far side of the body is drawn behind it.
class Hand : public engine::Behaviour {
public:
    bool isLeft = false;
    engine::SpriteRenderer* spriter = nullptr;  // the hand's own sprite (its renderer when unset)
    engine::SpriteRenderer* player = nullptr;   // the character's body sprite
    engine::Vec3 rightPos{0.35f, -0.15f, 0};
    engine::Vec3 rightPosReverse{-0.15f, -0.15f, 0};
    float leftRot = -35;
    float leftRotReverse = -135;

    // Created: finds the body sprite, the nearest sprite renderer above its own.
    void awake() override;
    // After all frame updates: follows the body sprite's horizontal flip.
    void lateUpdate() override;
};

}  // namespace Quillbrook::Mirelight
