#pragma once
#include "engine/core/Behaviour.h"

namespace Quillbrook::Mirelight {

// Every hostile actor of the field (set up from an enemy record by id). The
// full actor arrives with the enemies; the player's hit rule needs only this.
class Enemy : public engine::Behaviour {
public:
    float health = 0;
    float maxHealth = 0;
    bool isLive = false;
    bool isHitAndDead = false;
    float atk = 0;

    bool IsAlive() const { return health > 0; }
    bool IsHitDead() const { return isHitAndDead; }
    float GetAttackPower() const { return atk; }
    virtual void Dead() { isLive = false; }
};

}  // namespace Quillbrook::Mirelight
