#pragma once
#include "engine/core/Behaviour.h"

namespace engine {
class RectTransform;
}

namespace Quillbrook::Mirelight {

// Keeps a UI element on the player character's place on the screen.
class Follow : public engine::Behaviour {
public:
    engine::RectTransform* rect = nullptr;

    void fixedUpdate() override;

protected:
    void awake() override;
};

}  // namespace Quillbrook::Mirelight
