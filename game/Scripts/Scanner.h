#pragma once
#include "engine/core/Behaviour.h"

namespace Quillbrook::Mirelight {

class Enemy;

// Finds the nearest and a random enemy around the player for the weapons.
class Scanner : public engine::Behaviour {
public:
    Enemy* nearestTarget = nullptr;
    Enemy* randomTarget = nullptr;
};

}  // namespace Quillbrook::Mirelight
