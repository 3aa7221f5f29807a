#include "Field/Enemy.h"

#include <cmath>
#include <string>

#include "Core/AudioManager.h"
#include "Core/GameManager.h"
#include "Core/PoolManager.h"
#include "Data/EnemyData.h"
#include "Options/SavedOptions.h"
#include "Run/DamagePop.h"
#include "Run/Player.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"

namespace Quillbrook::Mirelight {

std::vector<int> Enemy::s_initCounts;

namespace {
// The box around the player an enemy may stray in, and how far inside it a
// relocated one lands at the most.
constexpr float kOutX = 20.0f, kOutY = 18.0f, kInside = 0.5f;

// Twenty frames a second; halves go to the even frame.
int frameIndex(float seconds) { return engine::math::roundToEven(static_cast<double>(seconds) * 20.0); }

engine::Vec3 jitter() { return {engine::Random::range(-0.3f, 0.3f), engine::Random::range(-0.3f, 0.3f), 0}; }
}  // namespace

void Enemy::awake() { cacheParts(); }

void Enemy::cacheParts() {
    t = &transform();
    rigid = object()->getComponent<engine::Rigidbody>();
    coll = object()->getComponent<engine::CircleCollider>();
    spriter = object()->getComponent<engine::SpriteRenderer>();
}

void Enemy::Place(engine::Vec3 pos) {
    if (!t) cacheParts();
    t->setPosition(pos);
    if (rigid) rigid->setPosition({pos.x, pos.y});
}

void Enemy::Init(int id) {
    if (!t) cacheParts();
    GameManager* gm = GameManager::instance;
    if (gm) {
        gm->enemyCount += 1;
        target = gm->player ? gm->player->rigid : nullptr;
    }
    isLive = true;
    m_pop = {};
    if (coll) coll->setEnabled(true);
    if (rigid) rigid->setSimulated(true);
    if (spriter) spriter->setSortingOrder(2);
    m_elasedTime = 0;

    const EnemyDataList& enemies = list ? *list : EnemyDataList::main();
    int n = static_cast<int>(enemies.List.size());
    if (id < 0 || id >= n || enemies.List[id].empty) {
        // An id outside the list is as empty as a null entry: play kind 0.
        engine::Log::error("該当IDなし " + std::to_string(id));
        id = 0;
    }
    if (n == 0) {
        m_enemyData = nullptr;
        return;
    }
    m_enemyData = &enemies.List[id];
    const EnemyData& d = *m_enemyData;
    if (static_cast<int>(s_initCounts.size()) < n) s_initCounts.resize(n, 0);
    s_initCounts[id] += 1;

    if (coll) coll->setRadius(d.colSize);
    m_knockBackTime = 0;
    moveType = d.moveType;
    if (d.isBig && gm) gm->m_isAliveMiddleBoss = true;
    if (coll) coll->setEnabled(!d.isFlying);
    t->setLocalScale({d.scale, d.scale, d.scale});
    if (rigid) rigid->setMass(static_cast<float>(d.Weight));
    speed = d.moveSpeed;
    health = maxHealth = d.health;
    if (m_kindLifetime) {
        isAliveTime = m_templateIsAliveTime;
        aliveTime = m_templateAliveTime;
        m_kindLifetime = false;
    }
    if (d.aliveTime > 0) {
        m_templateIsAliveTime = isAliveTime;
        m_templateAliveTime = aliveTime;
        isAliveTime = true;
        aliveTime = d.aliveTime;
        m_kindLifetime = true;
    }
    if (moveType == MoveType::Straight && rigid && target)
        DirVec = (target->position() - rigid->position()).normalized();

    // A reused instance must not carry a routine of its previous life.
    m_cor = {};
    m_isStop = false;
    switch (moveType) {
    case MoveType::Boss1: m_cor = Boss1Cor(); break;
    case MoveType::Boss2: m_cor = Boss2Cor(); break;
    case MoveType::Boss3: m_cor = Boss3Cor(); break;
    case MoveType::Boss4: m_cor = Boss4Cor(); break;
    default: break;
    }
    if (m_cor.valid()) {
        if (s_holdRoutines) m_isStop = true;  // started by the next physics step
        else startRoutine(m_cor);
    }
}

void Enemy::fixedUpdate() {
    GameManager* gm = GameManager::instance;
    if (!gm || !gm->isLive || !m_enemyData) return;
    m_hasMove = false;

    if (gm->isBossDestroy) {
        // The ring from the boss's death point sweeps outward at 10 units a second.
        if (health > 0 && engine::Vec3::distance(t->position(), gm->bossDeadPos) <= 10.0f * gm->bossDeadElapsedTime) {
            Dead();
            return;
        }
        _UpdateImage();
        return;
    }
    if (gm->isWait) {
        if (coll) coll->setEnabled(false);
        if (rigid) rigid->setKinematic(true);
        if (m_cor.valid()) {
            stopRoutine(m_cor);
            m_isStop = true;
        }
        return;
    }

    if (rigid) rigid->setKinematic(false);
    if (m_cor.valid() && m_isStop) {
        m_isStop = false;
        startRoutine(m_cor);
    }
    _UpdateImage();

    float dt = engine::Time::deltaTime();
    if (isAliveTime && aliveTime > 0) {
        aliveTime -= dt;
        if (aliveTime <= 0) {
            if (m_kindLifetime) Expire();
            else Dead();
            return;
        }
    }
    if (gm->getAllNotingTime > 0 && !m_enemyData->isBoss) {
        Dead();
        return;
    }
    if (health <= 0) {
        if (m_enemyData->isBoss && !gm->isBossDestroy) gm->OnDestroyBoss(this);
        return;
    }
    if (m_knockBackTime > 0) {
        translateSelf({m_knockbackVec.x * dt, m_knockbackVec.y * dt, 0});
        return;
    }
    moveByKind(*gm);
    if (!m_enemyData->isIgnoreOutArea) relocateIfFar(*gm);

    switch (moveType) {
    case MoveType::Default:
    case MoveType::FastAndSlow:
    case MoveType::Boss1:
    case MoveType::Boss2:
    case MoveType::Boss3:
    case MoveType::Boss4:
        if (spriter && target && rigid) spriter->setFlipX(target->position().x < rigid->position().x);
        break;
    default: break;
    }
}

void Enemy::moveByKind(GameManager& gm) {
    if (!rigid || !target) return;
    engine::Vec2 own = rigid->position();
    engine::Vec2 v{};
    switch (moveType) {
    case MoveType::Default: v = (target->position() - own).normalized() * speed; break;
    case MoveType::Straight:
    case MoveType::Straight_Rect: v = DirVec * speed; break;
    case MoveType::HomingMissle:
        DirVec += ((target->position() - own) - DirVec) * 0.08f;
        v = DirVec * speed;
        break;
    case MoveType::Boss1:
    case MoveType::Boss2:
    case MoveType::Boss3:
        if (gm.player) {
            engine::Vec3 p = gm.player->transform().position();
            t->setPosition({p.x, p.y + 3.5f + 0.2f * std::sin(4.0f * m_elasedTime), p.z});
        }
        return;
    default: return;  // FastAndSlow stands; Boss4's routine moves it
    }
    m_moveTarget = own + v * engine::Time::fixedDeltaTime();
    m_hasMove = true;
    rigid->movePosition(m_moveTarget);
    rigid->setVelocity({0, 0});
}

void Enemy::relocateIfFar(GameManager& gm) {
    if (!gm.player) return;
    engine::Vec3 d = gm.player->transform().position() - t->position();
    if (std::fabs(d.x) < kOutX && std::fabs(d.y) < kOutY) return;
    // To the mirror point through the player, a little jittered (-3 to 2).
    float rx = static_cast<float>(engine::Random::range(-3, 3));
    float ry = static_cast<float>(engine::Random::range(-3, 3));
    translateSelf({2 * d.x + rx, 2 * d.y + ry, 2 * d.z});
    // The mirror point lies as far out as the enemy stood, and the jitter can
    // leave it outside the box: it would then be sent back and forth every
    // step, its distance a random walk that carried most of a long run's crowd
    // hundreds of units away for good. It lands just inside the box instead.
    const engine::Vec3 n = gm.player->transform().position() - t->position();
    engine::Vec2 in{};
    if (std::fabs(n.x) >= kOutX) in.x = n.x - std::copysign(kOutX - kInside, n.x);
    if (std::fabs(n.y) >= kOutY) in.y = n.y - std::copysign(kOutY - kInside, n.y);
    if (in.x != 0 || in.y != 0) {
        const engine::Vec2 own = engine::math::rotate(in, -t->rotation());
        translateSelf({own.x, own.y, 0});
    }
}

void Enemy::translateSelf(engine::Vec3 delta) {
    engine::Vec2 xy = engine::math::rotate({delta.x, delta.y}, t->rotation());
    t->setPosition(t->position() + engine::Vec3{xy.x, xy.y, delta.z});
    // The body is teleported before the step; a chase move still pending
    // would otherwise pull it back toward where it stood.
    if (m_hasMove && rigid) {
        m_moveTarget += xy;
        rigid->movePosition(m_moveTarget);
    }
}

void Enemy::_UpdateImage() {
    float dt = engine::Time::deltaTime();
    m_elasedTime += dt;
    if (!m_enemyData) return;
    const EnemyData& d = *m_enemyData;
    if (health > 0) {
        if (coll) coll->setEnabled(true);
        if (m_knockBackTime > 0) {
            m_knockBackTime -= dt;
            if (spriter && !d.dmgSprites.empty())
                spriter->setSprite(d.dmgSprites[engine::Random::range(0, static_cast<int>(d.dmgSprites.size()))]);
        } else if (spriter && !d.sprites.empty()) {
            int n = static_cast<int>(d.sprites.size());
            spriter->setSprite(d.sprites[((frameIndex(m_elasedTime) % n) + n) % n]);
        }
        return;
    }
    // Ten death frames a second from the moment of death.
    int k = frameIndex(m_elasedTime) / 2;
    int count = static_cast<int>(d.deadSprites.size());
    if (k < count) {
        if (spriter) spriter->setSprite(d.deadSprites[k]);
    } else if (count > 0 && d.isBoss) {
        // The boss keeps falling apart while the field is swept.
        if (spriter) spriter->setSprite(d.deadSprites[0]);
        m_elasedTime = 0;
    } else {
        Hide();
    }
}

void Enemy::Damage(float value) {
    if (!isLive) return;
    GameManager* gm = GameManager::instance;
    if (gm) value *= 1.0f + static_cast<float>(gm->status.damage) * 0.01f;
    if (value > 0 && gm && gm->pool && SavedOptions::s_damageNumbers) {
        const engine::Vec3 at = t->position() + jitter();
        // Nothing is drawn over the player's own figure: it stays in sight
        // in the thick of a crowd.
        const engine::Vec3 feet = gm->player ? gm->player->transform().position() : engine::Vec3{1e9f, 1e9f, 0};
        const bool overPlayer = std::fabs(at.x - feet.x) < 0.7f && at.y > feet.y - 0.3f && at.y < feet.y + 1.4f;
        if (!overPlayer) DamagePop::ShowEnemyHit(*gm->pool, m_pop, at, static_cast<int>(value));
    }
    health -= value;
    if (health > 0) {
        if (AudioManager::instance) AudioManager::instance->m_hitCount += 1;
    } else {
        Dead();
    }
}

void Enemy::KnockBack() {
    if (!object()->activeInHierarchy()) return;
    GameManager* gm = GameManager::instance;
    engine::Vec3 from = gm && gm->player ? gm->player->transform().position() : engine::Vec3{};
    engine::Vec3 p = t->position();
    m_knockbackVec = engine::Vec2{p.x - from.x, p.y - from.y}.normalized();
    m_knockBackTime = 0.1f;
}

void Enemy::_EndLife() {
    if (m_cor.valid()) {
        stopRoutine(m_cor);
        m_cor = {};
    }
    m_isStop = false;
    isLive = false;
    health = 0;
    if (coll) coll->setEnabled(false);
    if (rigid) rigid->setSimulated(false);
    m_elasedTime = 0;  // the death frames start
}

void Enemy::Dead() {
    if (!isLive) return;
    GameManager* gm = GameManager::instance;
    _EndLife();
    if (gm) gm->AddMoney(0.2f);
    if (!gm) return;
    gm->kill += 1;
    if (!gm->isLive) return;
    if (AudioManager::instance) AudioManager::instance->m_enemyDeadCount += 1;
    engine::Vec3 p = t->position();
    if (m_enemyData && m_enemyData->isBig) {
        gm->DestroyMiddleBossFlag();
        if (gm->pool) {
            if (engine::SceneObject* box = gm->pool->Get(9)) {
                box->transform().setPosition(p);
                box->setActive(true);
            }
        }
    }
    if (exp > 0 && gm->pool) gm->pool->CreateExp(p + jitter(), exp);
}

void Enemy::Expire() {
    if (!isLive) return;
    _EndLife();
    GameManager* gm = GameManager::instance;
    if (m_enemyData && m_enemyData->isBig && gm) gm->DestroyMiddleBossFlag();
}

void Enemy::Hide() {
    object()->setActive(false);
    if (GameManager::instance) GameManager::instance->enemyCount -= 1;
}

bool Enemy::IsHitDead() const { return m_enemyData && m_enemyData->isHitAndDead; }
float Enemy::GetAttackPower() const { return m_enemyData ? m_enemyData->atk : 0; }

}  // namespace Quillbrook::Mirelight
