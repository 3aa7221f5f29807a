/*
 * Runs a pooled bullet's life from arming to switch-off. Init resets the state of the last life
 * and, in the form that takes a rotation, launches the body. From then on update parks or resumes
 * it, drives its sprites and trail, and counts its life down. Trigger contacts look up the enemy
 * and damage it through hit, which also credits the source weapon. Running out of life, breaking
 * on an enemy and leaving the play area all end in Dead.
 */
#include "Weapons/Bullet.h"

#include <algorithm>

#include "Core/GameManager.h"
#include "Core/PoolManager.h"
#include "Field/Enemy.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"

namespace Quillbrook::Mirelight {

void Bullet::awake() {
    rigid = object()->getComponent<engine::Rigidbody>();
    m_t = &transform();
    m_sr = object()->getComponent<engine::SpriteRenderer>();
}

void Bullet::arm(float newDamage, int newPer, int size) {
    if (!m_t) awake();  // armed before it woke (a copy still being built)
    per = newPer;
    damage = newDamage;
    m_tempVelo = {};
    // A bullet that ended while parked must not bring that parked velocity
    // into its next life: it would overwrite the new launch on the first frame.
    m_isStop = false;
    m_remainLifeTime = lifeTime;
    m_elasedTime = 0;
    m_touches.clear();
    // The base scale is read only on the first arming, so reuse does not compound it: size 150
    // gives 1.5 times the base in each life.
    if (!t) {
        t = &transform();
        baseScale = t->localScale();
    }
    float k = static_cast<float>(size) * 0.01f;
    t->setLocalScale(baseScale * k);
    m_trailFresh = true;
}

void Bullet::Init(float newDamage, int newPer, float q, int size) {
    arm(newDamage, newPer, size);
    // The launch vector starts along +y, so q = 0 flies straight up.
    if (rigid) rigid->setVelocity(engine::math::rotate({0, m_moveSpeed}, q));
}

void Bullet::Init(float newDamage, int newPer, int size) { arm(newDamage, newPer, size); }

void Bullet::update() {
    GameManager* gm = GameManager::instance;
    if ((gm && gm->isWait) || engine::Time::timeScale() == 0) {
        // Only the first paused frame saves the velocity; saving again would store the zero set
        // here, and the bullet would hang still after the pause. The early return freezes life,
        // animation and trail as well.
        if (rigid && !m_isStop) {
            m_tempVelo = rigid->velocity();
            rigid->setVelocity({});
            m_isStop = true;
        }
        return;
    }
    float dt = engine::Time::deltaTime();
    if (rigid) {
        if (m_isStop) {
            rigid->setVelocity(m_tempVelo);
            m_isStop = false;
        }
        rigid->addForce({0, m_velocityY * dt});
    }

    if (!m_animSprites.empty()) {
        m_animElapsedTime += dt;
        if (m_animElapsedTime >= 0.1f) {
            m_animIndex = (m_animIndex + 1) % static_cast<int>(m_animSprites.size());
            if (m_sr) m_sr->setSprite(m_animSprites[m_animIndex]);
            m_animElapsedTime = 0;
        }
    }

    if (!m_trailEffects.empty()) {
        engine::Vec3 p = m_t->position();
        // A new life starts its trail where it is, not where the last one ended.
        if (m_trailFresh) {
            m_oldPos.fill({p.x, p.y});
            m_trailFresh = false;
        }
        size_t n = std::min(m_trailEffects.size(), m_oldPos.size());
        for (size_t i = 0; i < n; ++i)
            if (m_trailEffects[i]) m_trailEffects[i]->setPosition({m_oldPos[i].x, m_oldPos[i].y, 0});
        m_effectElapsedTime += dt;
        if (m_effectElapsedTime >= m_effectTime) {
            // Shifting from the back moves each position on before its slot is overwritten; from
            // the front, slot 0 would spread through the whole history.
            for (size_t i = m_oldPos.size() - 1; i > 0; --i) m_oldPos[i] = m_oldPos[i - 1];
            m_oldPos[0] = {p.x, p.y};
            m_effectElapsedTime = 0;
        }
    }

    m_elasedTime += dt;
    if (!isDontLifeLose) {
        m_remainLifeTime -= dt;
        if (m_remainLifeTime <= 0) Dead();
    }
}

Enemy* Bullet::enemyOf(engine::Collider& other) {
    engine::SceneObject* o = other.object();
    if (!o || o->tag() != "Enemy") return nullptr;
    // The collider may sit on a child of the enemy, so the parents are searched when its own
    // object has no Enemy.
    if (Enemy* e = o->getComponent<Enemy>()) return e;
    return o->getComponentInParent<Enemy>();
}

void Bullet::hit(Enemy& enemy) {
    per -= 1;
    const bool wasLive = enemy.isLive;
    const float before = enemy.health;
    enemy.Damage(damage);
    // Damage beyond the remaining health is not counted: an enemy going from 30 to -20 adds 30 to
    // the tally. One that was already dead adds nothing.
    if (GameManager* gm = GameManager::instance; gm && wasLive)
        gm->weaponTally.Add(sourceItemId, before - std::max(enemy.health, 0.0f), !enemy.isLive);
    if (isKnockBack) enemy.KnockBack();
}

bool Bullet::touchBegins(Enemy* enemy, int delta) {
    for (size_t i = 0; i < m_touches.size(); ++i)
        if (m_touches[i].enemy == enemy) {
            // When two circles of one blade enter the same enemy the count goes 1, 2, and only the
            // first entry returns true. The record goes when the last circle leaves, so the next
            // touch hits again.
            m_touches[i].colliders += delta;
            if (m_touches[i].colliders <= 0) m_touches.erase(m_touches.begin() + static_cast<long>(i));
            return false;
        }
    if (delta > 0) m_touches.push_back({enemy, delta});
    return delta > 0;
}

void Bullet::onTriggerEnter(engine::Collider& other) {
    Enemy* e = enemyOf(other);
    if (!e) return;
    if (m_oneHitPerTouch && !touchBegins(e, 1)) return;
    hit(*e);
    // hit has already lowered per: a bullet armed with 0 is at -1 and breaks on its first enemy,
    // one armed with 2 on its third.
    if (!isDontBreak && per < 0) {
        if (rigid) rigid->setVelocity({});
        Dead();
    }
}

void Bullet::onTriggerExit(engine::Collider& other) {
    if (m_oneHitPerTouch)
        if (Enemy* e = enemyOf(other)) touchBegins(e, -1);
    if (other.object() && other.object()->tag() == "Area" && per != -100) Dead();
}

void Bullet::Dead() {
    // Only a live bullet ends (and leaves its follow-up) once.
    if (!object()->activeSelf()) return;
    GameManager* gm = GameManager::instance;
    if (m_onDeadBullet && gm && gm->pool) {
        int kind = gm->pool->GetIndex(m_onDeadBullet);
        engine::SceneObject* o = kind >= 0 ? gm->pool->Get(kind) : nullptr;
        if (Bullet* next = o ? o->getComponent<Bullet>() : nullptr) {
            next->Init(damage, 999, gm->status.bulletSize);
            // The follow-up keeps the item number, so its hits count for the weapon that fired
            // this bullet.
            next->sourceItemId = sourceItemId;
            o->transform().setPosition(m_t->position());
            o->transform().setRotation(0);
        }
    }
    object()->setActive(false);
}

}  // namespace Quillbrook::Mirelight
