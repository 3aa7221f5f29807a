#pragma once
#include <vector>

#include "Field/EnemyMoveType.h"
#include "Run/DamagePop.h"
#include "engine/core/Behaviour.h"

namespace engine {
class CircleCollider;
class Rigidbody;
class SpriteRenderer;
}  // namespace engine

namespace Quillbrook::Mirelight {

class EnemyData;
class EnemyDataList;
class GameManager;

// Every hostile actor of the field: common enemies, middle bosses, boss shots
// and the stage bosses, all one template set up from an enemy record by id.
// Instances live in the pool: Init starts a life, the end of the death frames
// switches the object off again.
class Enemy : public engine::Behaviour {
public:
    using MoveType = EnemyMoveType;

    float speed = 0;
    float health = 0;
    float maxHealth = 0;
    bool isAliveTime = false;
    float aliveTime = 0;  // counted down once per instance, never restored by Init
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
    engine::Routine m_cor;  // the boss routine, stopped during run waits
    bool m_isStop = false;
    engine::Vec2 m_knockbackVec{};
    engine::Vec2 DirVec{};
    int exp = 1;

    // Puts the instance at pos, its body with it. Every spawn places the
    // instance before Init: a reused one would otherwise start its life (aim,
    // fire its first volley, take its first chase step) from where its last
    // life ended.
    void Place(engine::Vec3 pos);
    // (Re)starts the instance as kind id, where it has been placed.
    void Init(int id);
    void Damage(float value);
    void KnockBack();
    void Dead();
    // The end of a kind's own lifetime: the death frames play, but as nobody
    // beat it, it pays no coin, counts no kill and drops no gem.
    void Expire();
    // Back to the pool; the run's enemy count drops here, not at death.
    void Hide();
    bool IsAlive() const { return health > 0; }
    bool IsHitDead() const;
    float GetAttackPower() const;
    void SetDirVec(engine::Vec2 v) { DirVec = v; }
    // Animation and the collider switch of the physics step (public for tests).
    void _UpdateImage();

    // Boss attack patterns (EnemyBoss.cpp).
    Enemy* CreateEnemy(engine::Vec3 pos, float rotate, int templateId);
    void SpawnRect(int index);
    engine::Routine Boss1Cor();
    engine::Routine Boss2Cor();
    engine::Routine Boss3Cor();
    engine::Routine Boss4Cor();

    // While set, a boss started by Init waits for its first physics step to
    // begin its pattern (a resumed run puts its bosses back without a volley).
    static inline bool s_holdRoutines = false;

    // Lives started per kind since the last reset (run report, tests).
    static const std::vector<int>& InitCounts() { return s_initCounts; }
    static void ResetInitCounts() { s_initCounts.clear(); }

    void awake() override;
    void fixedUpdate() override;

private:
    void cacheParts();
    void moveByKind(GameManager& gm);
    void relocateIfFar(GameManager& gm);
    // What every end of a life does: the routine stops, collider and body go
    // off, the death frames start.
    void _EndLife();
    // Moves the node in its own axes, keeping a pending chase move relative to it.
    void translateSelf(engine::Vec3 delta);
    // One boss shot of kind id along angle r (degrees, 0 up, 90 left).
    void Shot(int id, float r);

    // While a kind's own lifetime runs, the template's lifetime waits here for
    // the instance's next life.
    bool m_kindLifetime = false;
    bool m_templateIsAliveTime = false;
    float m_templateAliveTime = 0;

    // The chase move requested in this physics step, if any.
    engine::Vec2 m_moveTarget{};
    bool m_hasMove = false;

    // The damage number this enemy shows, which quick further hits add to.
    DamagePop::Handle m_pop;

    static std::vector<int> s_initCounts;
};

}  // namespace Quillbrook::Mirelight
