#pragma once
// A quiet stage for the weapon, bullet and targeting tests: the real player,
// pool, run manager, projectile templates, play area and scanner set-up, but
// no spawner, no ground, no run display and no starting weapon, so every
// enemy and every projectile on the field is one the test made.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Core/GameManager.h"
#include "Core/PoolManager.h"
#include "Data/CharaData.h"
#include "Data/ItemData.h"
#include "Field/Enemy.h"
#include "Prefabs/Layers.h"
#include "Run/Player.h"
#include "Scenes/Run/PlayerBuilder.h"
#include "Scenes/Run/Stage1Parts.h"
#include "Weapons/Bullet.h"
#include "Weapons/Weapon.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/FollowCamera.h"
#include "support/GameRun.h"

namespace weapon_bench {

using namespace Quillbrook::Mirelight;

inline void buildBench(engine::Scene&) {
    auto* playerObj = engine::SceneObject::create("Player");
    Player* player = buildPlayer(*playerObj);
    auto* camObj = engine::SceneObject::create("Main Camera");
    camObj->transform().setLocalPosition({0, 0, -10});
    auto* cam = camObj->addComponent<engine::Camera>();
    camObj->addComponent<engine::FollowCamera>()->setTarget(playerObj);
    auto* pool = engine::SceneObject::create("PoolManager")->addComponent<PoolManager>();
    pool->m_damagePopTemplate = engine::Prefab::named("DamagePop");
    auto* gm = engine::SceneObject::create("GameManager")->addComponent<GameManager>();
    gm->charaDataList = &CharaDataList::main();
    gm->itemDataList = &ItemDataList::main();
    gm->player = player;
    gm->pool = pool;
    gm->maxGameTime = 100000;
    Stage1Parts parts{gm, player, pool, nullptr, cam};
    addWeaponParts(parts);
    // No starting weapon: each test takes what it needs.
    if (auto* giver = engine::SceneManager::findObject("StartItemGiver")) giver->setActive(false);
}

class Bench {
public:
    Bench() {
        static bool registered = false;
        if (!registered) {
            engine::SceneManager::registerScene("WeaponBench", buildBench);
            registered = true;
        }
        run_ = std::make_unique<testing_support::GameRun>("WeaponBench");
    }
    void frames(int n) { run_->frames(n); }
    GameManager& gm() { return run_->gm(); }
    PoolManager& pool() { return *gm().pool; }
    Player& player() { return *gm().player; }
    engine::Vec3 playerPos() { return player().object()->transform().position(); }

    // Takes item id once, as a level-up pick does.
    LevelUpItemData& take(int id) {
        gm().levelUpItems.at(id).OnClick();
        return gm().levelUpItems.at(id);
    }
    Weapon& weapon(int id) { return *gm().levelUpItems.at(id).weapon; }

    // A still enemy: no record, so it neither moves nor attacks.
    Enemy* enemy(engine::Vec2 at, float health = 1000, float radius = 0.5f) {
        auto* o = engine::SceneObject::create("Foe");
        o->setTag("Enemy");
        o->setLayer(Layers::Enemy);
        o->transform().setPosition({at.x, at.y, 0});
        o->addComponent<engine::Rigidbody>();
        o->addComponent<engine::CircleCollider>()->setRadius(radius);
        auto* e = o->addComponent<Enemy>();
        e->isLive = true;
        e->health = e->maxHealth = health;
        return e;
    }

    // Active projectiles of one pool kind.
    int active(const std::string& prefab) {
        int kind = pool().GetIndex(engine::Prefab::named(prefab));
        if (kind < 0 || kind >= static_cast<int>(pool().pools.size())) return 0;
        int n = 0;
        for (auto* o : pool().pools[kind]) n += o->activeSelf();
        return n;
    }
    std::vector<Bullet*> activeBullets(const std::string& prefab) {
        std::vector<Bullet*> out;
        int kind = pool().GetIndex(engine::Prefab::named(prefab));
        if (kind < 0 || kind >= static_cast<int>(pool().pools.size())) return out;
        for (auto* o : pool().pools[kind])
            if (o->activeSelf()) out.push_back(o->getComponent<Bullet>());
        return out;
    }
    // A projectile of that kind taken from the pool, as the weapons take them.
    Bullet* bullet(const std::string& prefab, engine::Vec2 at) {
        engine::SceneObject* o = pool().Get(engine::Prefab::named(prefab));
        o->transform().setPosition({at.x, at.y, 0});
        return o->getComponent<Bullet>();
    }

private:
    std::unique_ptr<testing_support::GameRun> run_;
};

// The angle of a projectile's direction, in (-180, 180].
inline float wrap(float a) {
    while (a > 180) a -= 360;
    while (a <= -180) a += 360;
    return a;
}

}  // namespace weapon_bench
