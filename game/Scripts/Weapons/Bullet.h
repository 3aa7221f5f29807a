#pragma once
#include <array>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Prefab.h"
#include "engine/render/Sprite.h"

namespace engine {
class Rigidbody;
class SpriteRenderer;
}  // namespace engine

namespace Quillbrook::Mirelight {

class Enemy;

// Every projectile, blade, beam and aura a weapon puts on the field. Pooled:
// ending one only switches it off. It hits an enemy when its trigger first
// touches it, lives for a while, may fly (with a vertical pull), animate, drag
// a trail and leave a follow-up bullet behind when it ends.
class Bullet : public engine::Behaviour {
public:
    float damage = 0;
    int per = 999;  // hits left before breaking is per + 1
    bool isDontLifeLose = false;
    bool isDontBreak = false;
    float lifeTime = 10;
    float m_elasedTime = 0;
    float m_remainLifeTime = 0;
    engine::Rigidbody* rigid = nullptr;
    engine::Transform* m_t = nullptr;
    const engine::Prefab* m_onDeadBullet = nullptr;
    engine::Transform* t = nullptr;
    bool isKnockBack = true;
    engine::Vec3 baseScale{};
    std::vector<engine::Transform*> m_trailEffects;
    std::array<engine::Vec2, 10> m_oldPos{};
    float m_effectElapsedTime = 0;
    float m_moveSpeed = 15;
    float m_effectTime = 0.1f;
    float m_velocityY = 0;
    std::vector<engine::Sprite> m_animSprites;
    int m_animIndex = 0;
    float m_animElapsedTime = 0;
    engine::SpriteRenderer* m_sr = nullptr;
    bool m_isStop = false;
    engine::Vec2 m_tempVelo{};
    // The item number of the weapon that put it on the field (its hits are
    // counted for that weapon); -1 for none.
    int sourceItemId = -1;
    // Template value: the bullet's colliders make one shape (a long blade
    // built of several circles), so an enemy is hit when it first touches
    // any of them, not once per circle.
    bool m_oneHitPerTouch = false;

    // Arms the bullet and launches it along rotation q (degrees) at m_moveSpeed.
    virtual void Init(float damage, int per, float q, int size);
    // Arms a bullet that does not launch itself (melee, rings, follow-ups).
    virtual void Init(float damage, int per, int size);
    // Ends the bullet: the follow-up comes out, then it is switched off.
    void Dead();

    // Created: finds its body, node and sprite renderer.
    void awake() override;
    // Every frame: pause parking, pull, animation, trail, life.
    void update() override;
    // A trigger contact begins: hits enemies.
    void onTriggerEnter(engine::Collider& other) override;
    // A trigger contact ends: leaving the play area ends the bullet.
    void onTriggerExit(engine::Collider& other) override;

protected:
    // The enemy behind a collider tagged "Enemy" (null for anything else).
    static Enemy* enemyOf(engine::Collider& other);
    void hit(Enemy& enemy);

private:
    void arm(float damage, int per, int size);
    // With m_oneHitPerTouch: how many of this bullet's colliders each enemy touches.
    struct Touch {
        Enemy* enemy;
        int colliders;
    };
    std::vector<Touch> m_touches;
    // Counts a touch begun (+1) or ended (-1); true when the enemy has just
    // begun touching the bullet as a whole.
    bool touchBegins(Enemy* enemy, int delta);
    bool m_trailFresh = true;  // the history still holds another life's positions
};

}  // namespace Quillbrook::Mirelight
