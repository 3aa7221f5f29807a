// The stage bosses' attack patterns: timed routines held in Enemy::m_cor,
// built from CreateEnemy (one pooled enemy of a kind at a point) and SpawnRect
// (a cage of twenty around the player). Shots are ordinary enemies of
// projectile kinds and outlive the boss that fired them.
#include <cmath>

#include "Core/GameManager.h"
#include "Core/PoolManager.h"
#include "Field/Enemy.h"
#include "Run/Player.h"
#include "Util2d.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"

namespace Quillbrook::Mirelight {
namespace {
// Angle r (degrees) points along (-sin r, cos r): 0 up, 90 left.
engine::Vec2 direction(float r) {
    float a = r * engine::kDeg2Rad;
    return {-std::sin(a), std::cos(a)};
}

engine::Vec3 playerPosition() {
    GameManager* gm = GameManager::instance;
    return gm && gm->player ? gm->player->transform().position() : engine::Vec3{};
}
}  // namespace

Enemy* Enemy::CreateEnemy(engine::Vec3 pos, float, int templateId) {
    GameManager* gm = GameManager::instance;
    if (!gm || !gm->pool) return nullptr;
    Enemy* e = gm->pool->GetEnemy();
    if (!e) return nullptr;
    e->Place(pos);
    e->Init(templateId);
    return e;
}

void Enemy::Shot(int id, float r) {
    engine::Vec2 d = direction(r);
    if (Enemy* e = CreateEnemy(t->position() + engine::Vec3{3 * d.x, 3 * d.y, 0}, r, id)) e->DirVec = d;
}

void Enemy::SpawnRect(int index) {
    engine::Vec3 p = playerPosition();
    // The border of a 30 x 20 box, 5 units apart; the corner (-15, -10) is hit twice.
    for (int k = -15; k <= 10; k += 5) {
        CreateEnemy({p.x + k, p.y + 10, p.z}, 0, index);
        CreateEnemy({p.x + k, p.y - 10, p.z}, 0, index);
    }
    for (int k = -10; k <= 5; k += 5) {
        CreateEnemy({p.x + 15, p.y + k, p.z}, 0, index);
        CreateEnemy({p.x - 15, p.y + k, p.z}, 0, index);
    }
}

engine::Routine Enemy::Boss1Cor() {
    for (;;) {
        engine::Vec3 p = playerPosition();
        engine::Vec3 own = t->position();
        float r = Util2d::GetRotateZ({own.x, own.y}, {p.x, p.y});
        for (int i = 0; i < 3; ++i) {
            Shot(3, r);
            co_await engine::WaitSeconds{0.1f};
        }
        co_await engine::WaitSeconds{2.0f};
    }
}

engine::Routine Enemy::Boss2Cor() {
    int r = 0;
    for (;;) {
        Shot(23, static_cast<float>(r));
        r += 20;
        co_await engine::WaitSeconds{0.1f};
    }
}

engine::Routine Enemy::Boss3Cor() {
    for (;;) {
        SpawnRect(42);
        co_await engine::WaitSeconds{2.3f};
        SpawnRect(43);
        co_await engine::WaitSeconds{2.3f};
        SpawnRect(44);
        co_await engine::WaitSeconds{2.3f};
    }
}

engine::Routine Enemy::Boss4Cor() {
    // Pushes from the crowd would fight the glide; the next running physics
    // step makes the body dynamic again.
    if (rigid) rigid->setKinematic(true);
    static constexpr engine::Vec2 kSides[4] = {{-18, 0}, {18, 0}, {0, -10}, {0, 10}};
    for (;;) {
        engine::Vec2 p = kSides[engine::Random::range(0, 4)];
        engine::Vec3 bp = t->position();
        int frame = engine::Time::targetFrameRate();
        if (frame >= 1) {
            for (int i = 0; i < frame; ++i) {
                float k = engine::math::clamp01(static_cast<float>(i) / static_cast<float>(frame));
                t->setPosition({bp.x + (p.x - bp.x) * k, bp.y + (p.y - bp.y) * k, 0});
                co_await engine::WaitSeconds{1.0f / static_cast<float>(frame)};
            }
        }
        t->setPosition({p.x, p.y, 0});
        p = {};
        bp = {};

        engine::Vec3 pl = playerPosition();
        engine::Vec3 own = t->position();
        float r = Util2d::GetRotateZ({own.x, own.y}, {pl.x, pl.y});
        if (engine::Random::range(0, 2) == 1) {
            for (int i = 0; i < 10; ++i) {
                Shot(59, r);
                co_await engine::WaitSeconds{0.1f};
            }
        } else {
            for (int i = 0; i < 3; ++i) {
                Shot(52, r);
                co_await engine::WaitSeconds{0.5f};
            }
        }
        co_await engine::WaitSeconds{1.0f};
        co_await engine::NextFrame{};
    }
}

}  // namespace Quillbrook::Mirelight
