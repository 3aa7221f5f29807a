#include "Weapon.h"

#include "Core/GameManager.h"
#include "Data/ItemData.h"
#include "Gear.h"

namespace Quillbrook::Mirelight {

// The firing patterns and projectiles arrive with the weapons work; until then
// a weapon keeps its values and the glove rule, and fires nothing.
void Weapon::Init(const ItemData& data) {
    item = &data;
    damage = data.baseDamage;
    m_pene = data.basePene;
    m_count = data.baseCount;
    speed = data.itemType == ItemData::ItemType::Melee ? 40.0f : data.coolTime;
    if (GameManager::instance)
        for (auto& entry : GameManager::instance->levelUpItems)
            if (entry.gear && entry.gear->type == ItemData::ItemType::Glove) entry.gear->RateUp();
}

void Weapon::LevelUp(float newDamage, int count, int pene) {
    damage = newDamage;
    m_count = count;
    m_pene = pene;
    if (GameManager::instance)
        for (auto& entry : GameManager::instance->levelUpItems)
            if (entry.gear && entry.gear->type == ItemData::ItemType::Glove) entry.gear->RateUp();
}

void Weapon::UpdateLevel() {}
void Weapon::Update() {}

int Weapon::GetFinalBulletCount() const {
    return m_count + (GameManager::instance ? GameManager::instance->status.plusBulletNum : 0);
}

void Weapon::CreateBullet(engine::Vec3, float, int) {}
void Weapon::CreateBulletShot(engine::Vec3, float, int) {}
void Weapon::Batch() {}
void Weapon::Fire(int) {}

}  // namespace Quillbrook::Mirelight
