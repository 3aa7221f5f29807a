/*
 * Adds a repeating damage tick to a bullet: update opens a one-frame window whenever the clock
 * reaches the next mark, and lasting contacts hit only inside it.
 */
#include "Weapons/AreaBullet.h"

#include "Field/Enemy.h"
#include "engine/core/Time.h"

namespace Quillbrook::Mirelight {

float AreaBullet::DelayDamageTime = 0.3f;

void AreaBullet::Init(float newDamage, int newPer, int size) {
    Bullet::Init(newDamage, newPer, size);
    m_nextDamageTime = DelayDamageTime;
}

void AreaBullet::update() {
    Bullet::update();
    m_elasedTime += engine::Time::deltaTime();
    if (m_nextDamageTime <= m_elasedTime) {
        m_areaDamageCount = 1;
        // The mark moves by a fixed step rather than from the current clock, so a late tick does
        // not push back the following ones.
        m_nextDamageTime += DelayDamageTime;
    } else {
        m_areaDamageCount = 0;
    }
}

void AreaBullet::onTriggerStay(engine::Collider& other) {
    if (m_areaDamageCount <= 0) return;
    // Pierce counts down here too but never ends an area bullet.
    if (Enemy* e = enemyOf(other)) hit(*e);
}

}  // namespace Quillbrook::Mirelight
