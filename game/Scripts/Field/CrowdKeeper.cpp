/*
 * Refills the field from the enemy pool whenever the live count drops below a set number.
 */
#include "Field/CrowdKeeper.h"

#include <cmath>

#include "Core/GameManager.h"
#include "Core/PoolManager.h"
#include "Field/Enemy.h"
#include "Run/Player.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"

namespace Quillbrook::Mirelight {

int CrowdKeeper::s_crowd = 0;

void CrowdKeeper::update() {
    GameManager* gm = GameManager::instance;
    if (s_crowd <= 0 || !gm || !gm->isLive || gm->isWait || !gm->pool || !gm->player) return;
    engine::Vec3 p = gm->player->transform().position();
    // With 47 alive and 50 wanted, three are added; Init counts each in enemyCount.
    for (int i = gm->enemyCount; i < s_crowd; ++i) {
        Enemy* e = gm->pool->GetEnemy();
        if (!e) return;
        e->Init(0);
        // After Init, which sets health from the kind's data.
        e->health = e->maxHealth = 1e9f;
        float a = engine::Random::range(0.0f, 6.2831853f), r = engine::Random::range(6.0f, 16.0f);
        e->transform().setPosition({p.x + r * std::cos(a), p.y + r * std::sin(a), 0});
    }
}

}  // namespace Quillbrook::Mirelight
