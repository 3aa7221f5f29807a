#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace Quillbrook::Mirelight {

class Bullet;
class ItemData;

// The run state of one owned weapon: a plain object stepped by the run
// manager once per frame. Ranged weapons fire volleys after their cool time;
// melee weapons keep their projectiles arranged around the player.
class Weapon {
public:
    const ItemData* item = nullptr;
    int templateId = 0;
    float damage = 0;
    int m_pene = 0;
    int m_count = 0;
    float speed = 0;
    float m_elapsedTime = 0;
    float timer = 0;
    float nextBulletTimer = 0;
    int bulletCount = 0;
    std::vector<Bullet*> m_bullets;
    engine::Vec3 targetPos{}, currentPos{};
    std::vector<engine::Vec2> targetPosList, currentPosList;
    float currentAngle = 0;
    int m_fireCount = 0;

    void Init(const ItemData& data);
    void LevelUp(float newDamage, int count, int pene);
    void UpdateLevel();
    void Update();
    int GetFinalBulletCount() const;
    void CreateBullet(engine::Vec3 p, float rotate, int id);
    void CreateBulletShot(engine::Vec3 p, float rotate, int id);

private:
    void Batch();
    void Fire(int count);
};

}  // namespace Quillbrook::Mirelight
