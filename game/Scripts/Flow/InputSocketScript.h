#pragma once
#include "engine/core/Behaviour.h"

namespace Quillbrook::Mirelight {

// A placeholder a scene may carry: its hooks do nothing.
class InputSocketScript : public engine::Behaviour {
public:
    void start() override {}
    void update() override {}
};

}  // namespace Quillbrook::Mirelight
