#pragma once
#include "engine/core/Behaviour.h"

namespace Quillbrook::Mirelight {

// Refreshes the input latches once per frame, in every scene: it moves itself
// to the persistent scene before its first frame.
class InputManager : public engine::Behaviour {
public:
    void start() override;
    void update() override;
};

}  // namespace Quillbrook::Mirelight
