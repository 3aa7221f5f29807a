#pragma once
#include "engine/core/Behaviour.h"

namespace Quillbrook::Mirelight {

// The run display.
class GameUI : public engine::Behaviour {
public:
    virtual void UpdateImage() {}
};

}  // namespace Quillbrook::Mirelight
