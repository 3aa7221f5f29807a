#pragma once
#include "engine/core/Behaviour.h"

namespace Quillbrook::Mirelight {

// The options window.
class OptionWindowScript : public engine::Behaviour {
public:
    virtual void UpdateAll() {}
};

}  // namespace Quillbrook::Mirelight
