#include "Enemy.h"

#include "Data/EnemyData.h"
#include "engine/core/SceneObject.h"

namespace Quillbrook::Mirelight {

// The enemy actor's steps arrive with the enemies work; until then an enemy
// keeps its record's numbers and dies when told.
void Enemy::awake() { t = &transform(); }
void Enemy::Init(int id) {
    if (list && id >= 0 && id < static_cast<int>(list->List.size())) m_enemyData = &list->List[id];
    isLive = true;
    health = maxHealth = m_enemyData ? m_enemyData->health : 10;
}
void Enemy::Damage(float value) {
    if (!isLive) return;
    health -= value;
    if (health <= 0) Dead();
}
void Enemy::KnockBack() {}
void Enemy::Dead() {
    isLive = false;
    health = 0;
}
void Enemy::Hide() { object()->setActive(false); }
bool Enemy::IsHitDead() const { return m_enemyData && m_enemyData->isHitAndDead; }
float Enemy::GetAttackPower() const { return m_enemyData ? m_enemyData->atk : 0; }
void Enemy::fixedUpdate() {}

}  // namespace Quillbrook::Mirelight
