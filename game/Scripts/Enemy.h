#pragma once
#include "EnemyMoveType.h"
#include "engine/core/Behaviour.h"

namespace engine {
class CircleCollider;
class Rigidbody;
class SpriteRenderer;
}  // namespace engine

namespace Quillbrook::Mirelight {

class EnemyData;
class EnemyDataList;

// Every hostile actor of the field: common enemies, middle bosses, boss shots
// and the stage bosses, all one template set up from an enemy record by id.
class Enemy : public engine::Behaviour {
public:
    using MoveType = EnemyMoveType;

    float speed = 0;
    float health = 0;
    float maxHealth = 0;
    bool isAliveTime = false;
    float aliveTime = 0;
    engine::Rigidbody* target = nullptr;
    engine::Transform* t = nullptr;
    const EnemyDataList* list = nullptr;
    bool isLive = false;
    float m_knockBackTime = 0;
    float m_elasedTime = 0;
    engine::Rigidbody* rigid = nullptr;
    engine::CircleCollider* coll = nullptr;
    engine::SpriteRenderer* spriter = nullptr;
    MoveType moveType = MoveType::Default;
    const EnemyData* m_enemyData = nullptr;
    engine::Routine m_cor;
    bool m_isStop = false;
    engine::Vec2 m_knockbackVec{};
    engine::Vec2 DirVec{};
    int exp = 1;

    void Init(int id);
    void Damage(float value);
    void KnockBack();
    void Dead();
    void Hide();
    bool IsAlive() const { return health > 0; }
    bool IsHitDead() const;
    float GetAttackPower() const;
    void SetDirVec(engine::Vec2 v) { DirVec = v; }

    void awake() override;
    void fixedUpdate() override;
};

}  // namespace Quillbrook::Mirelight
