#pragma once
#include "engine/core/Behaviour.h"

namespace Quillbrook::Mirelight {

// The result panel shown when a run ends.
class Result : public engine::Behaviour {
public:
    virtual void Win() {}
    virtual void Lose() {}
};

}  // namespace Quillbrook::Mirelight
