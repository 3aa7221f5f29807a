#pragma once
#include "Weapons/Bullet.h"

namespace Quillbrook::Mirelight {

// A bullet that also hurts everything it overlaps at a fixed rhythm (auras,
// blasts). Its clock runs at twice the frame time while the run plays, so the
// ticks fall every DelayDamageTime / 2 seconds of play.
class AreaBullet : public Bullet {
public:
    static float DelayDamageTime;

    float m_nextDamageTime = DelayDamageTime;
    int m_areaDamageCount = 0;  // 1 during a tick frame

    using Bullet::Init;
    void Init(float damage, int per, int size) override;

    // Every frame: the bullet's step, then the tick clock.
    void update() override;
    // While a trigger contact persists: during a tick frame, hits the enemy.
    void onTriggerStay(engine::Collider& other) override;
};

}  // namespace Quillbrook::Mirelight
