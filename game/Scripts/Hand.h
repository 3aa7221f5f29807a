#pragma once
#include "engine/core/Behaviour.h"

namespace Quillbrook::Mirelight {

// A hand sprite of the player that follows the facing.
class Hand : public engine::Behaviour {
public:
    bool isLeft = false;
};

}  // namespace Quillbrook::Mirelight
