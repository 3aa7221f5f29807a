/*
 * Steps one owned weapon: Update either runs a cool-time clock that ends in Fire, or hands over to
 * Batch every frame for melee items. Init copies the item's numbers and picks the pool kind, and
 * must run first, since Update does nothing without an item. Fire and Batch both branch on the
 * item id and take projectiles through takeBullet, which stamps them with that id. Fire lets go of
 * its projectiles once launched, while Batch keeps its own in m_bullets and moves them itself.
 * Count, size and cool-time bonuses are read from the game manager's status at the moment of use.
 */
#include "Weapons/Weapon.h"

#include <algorithm>
#include <cmath>

#include "Core/AudioManager.h"
#include "Core/GameManager.h"
#include "Core/PoolManager.h"
#include "Data/ItemData.h"
#include "Items/Gear.h"
#include "Run/Player.h"
#include "Util2d.h"
#include "Weapons/Bullet.h"
#include "Weapons/Scanner.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace Quillbrook::Mirelight {
namespace {
constexpr float kDeg2Rad = 0.017453292f;

// Can be null, so callers test it or fall back to a neutral value.
GameManager* gm() { return GameManager::instance; }

engine::Vec3 playerPos() {
    GameManager* g = gm();
    return g && g->player ? g->player->object()->transform().position() : engine::Vec3{};
}

// A percentage: Batch turns 120 into a scale factor of 1.2, and 100 leaves the size alone.
int bulletSize() { return gm() ? gm()->status.bulletSize : 100; }

Scanner* scanner() {
    GameManager* g = gm();
    return g && g->player ? g->player->scanner : nullptr;
}

// The angle from p to the nearest target; with nothing in reach, toward a
// random point up to 30 units away on each axis.
float aimFrom(engine::Vec3 p) {
    Scanner* s = scanner();
    if (engine::SceneObject* target = s ? s->nearestTarget.get() : nullptr) {
        engine::Vec3 q = target->transform().position();
        return Util2d::GetRotateZ({p.x, p.y}, {q.x, q.y});
    }
    float x = engine::Random::range(-30.0f, 30.0f);
    float y = engine::Random::range(-30.0f, 30.0f);
    return Util2d::GetRotateZ({p.x, p.y}, {p.x + x, p.y + y});
}

// Without a player the direction is (0, 1), which gives angle 0, straight up.
float lastMoveAngle() {
    GameManager* g = gm();
    engine::Vec2 v = g && g->player ? g->player->m_lastVec : engine::Vec2{0, 1};
    return Util2d::GetRotateZ({0, 0}, v);
}

void rateUpGloves() {
    if (!gm()) return;
    for (auto& entry : gm()->levelUpItems)
        if (entry.gear && entry.gear->type == ItemData::ItemType::Glove) entry.gear->RateUp();
}

// An object of that pool kind, switched on, with its bullet; a kind whose
// template is no bullet gets its object back at once.
// Its hits count for the weapon of item `source`.
Bullet* takeBullet(int kind, int source) {
    // Null means no manager, no pool, no object or no Bullet on it; callers must stop rather than
    // ask again in a loop.
    GameManager* g = gm();
    if (!g || !g->pool) return nullptr;
    engine::SceneObject* o = g->pool->Get(kind);
    if (!o) return nullptr;
    Bullet* b = o->getComponent<Bullet>();
    if (!b) o->setActive(false);
    else b->sourceItemId = source;
    return b;
}

void place(Bullet& b, engine::Vec3 p) { b.object()->transform().setPosition(p); }
}  // namespace

void Weapon::Init(const ItemData& data) {
    item = &data;
    damage = data.baseDamage;
    m_pene = data.basePene;
    m_count = data.baseCount;
    // A projectile the pool does not know gives a negative index and falls back to kind 0.
    int index = gm() && gm()->pool ? gm()->pool->GetIndex(data.projectile) : -1;
    templateId = index >= 0 ? index : 0;
    // Batch takes projectiles at once, so damage, m_pene, m_count and templateId have to be set
    // before this point.
    if (data.itemType == ItemData::ItemType::Melee) {
        speed = 40;
        Batch();
    } else {
        // The same field has two meanings: seconds between volleys here, but a turning rate for
        // melee.
        speed = data.coolTime;
    }
    rateUpGloves();
}

void Weapon::LevelUp(float newDamage, int count, int pene) {
    damage = newDamage;
    m_count = count;
    m_pene = pene;
    if (item && item->itemType == ItemData::ItemType::Melee) Batch();
    rateUpGloves();
}

void Weapon::UpdateLevel() {
    if (item && item->itemType == ItemData::ItemType::Melee) Batch();
}

// The bonus is added on each call and never stored in m_count, so a changed bonus counts from the
// next call.
int Weapon::GetFinalBulletCount() const { return m_count + (gm() ? gm()->status.plusBulletNum : 0); }

void Weapon::Update() {
    GameManager* g = gm();
    // Returning before the clocks advance freezes cool time and melee motion while the game is not
    // live or is waiting.
    if (!item || !g || !g->isLive || g->isWait) return;
    if (item->itemType == ItemData::ItemType::Melee) {
        Batch();
        return;
    }
    float dt = engine::Time::deltaTime();
    timer += dt;
    // The bonus is a percentage off: speed 0.5 with coolTime 20 gives 0.5 * 80 * 0.01 = 0.4
    // seconds.
    if (!(timer > speed * static_cast<float>(100 - g->status.coolTime) * 0.01f)) return;
    if (item->weaponBulletType == ItemData::WeaponBulletType::ShotGun) {
        timer = 0;
        Fire(0);
        return;
    }
    // The main timer stays past its limit during a volley, so this part runs each frame and fires
    // one shot per 0.1 seconds or more. With a final count of 3 it calls Fire(0), Fire(1) and
    // Fire(2), and only then restarts the cool time.
    nextBulletTimer += dt;
    if (nextBulletTimer >= 0.1f) {
        nextBulletTimer = 0;
        Fire(bulletCount);
        bulletCount += 1;
        if (bulletCount >= GetFinalBulletCount()) {
            timer = 0;
            bulletCount = 0;
        }
    }
}

namespace {
// A pooled projectile turned to `rotate` and placed 2 units out along it.
Bullet* placedBullet(engine::Vec3 p, float rotate, int id, int source) {
    Bullet* b = takeBullet(id, source);
    if (!b) return nullptr;
    engine::Transform& tr = b->object()->transform();
    float r = rotate * kDeg2Rad;
    tr.setRotation(rotate);
    // The vector (-sin, cos) matches GetRotateZ's angles: 0 lies straight up and 90 lies to the
    // left, so a rotation of 90 puts the projectile 2 units left of p.
    tr.setPosition(p + engine::Vec3{-std::sin(r), std::cos(r), 0} * 2.0f);
    return b;
}
}  // namespace

void Weapon::CreateBullet(engine::Vec3 p, float rotate, int id) {
    if (Bullet* b = placedBullet(p, rotate, id, item ? item->itemId : -1)) b->Init(damage, m_pene, bulletSize());
}

// Differs from CreateBullet only in handing the angle to the bullet's Init as well.
void Weapon::CreateBulletShot(engine::Vec3 p, float rotate, int id) {
    if (Bullet* b = placedBullet(p, rotate, id, item ? item->itemId : -1))
        b->Init(damage, m_pene, rotate, bulletSize());
}

// Reads item unchecked, so it relies on Update's test. The count argument is the shot's index
// within the volley, not the number of projectiles, which is F.
void Weapon::Fire(int count) {
    m_fireCount += 1;
    const int F = GetFinalBulletCount();
    const engine::Vec3 P = playerPos();
    // A fan of F separate projectiles at s, 10 degrees apart from `first` on.
    auto fan = [&](engine::Vec3 s, float first) {
        // An empty pool leaves only this lambda, so the projectiles already placed stay and the
        // sound below still plays.
        for (int k = 0; k < F; ++k) {
            Bullet* b = takeBullet(templateId, item->itemId);
            if (!b) return;
            float angle = first + 10.0f * static_cast<float>(k);
            place(*b, s);
            b->object()->transform().setRotation(angle);
            b->Init(damage, m_pene, angle, bulletSize());
        }
    };
    switch (item->itemId) {
    // Halving F as an integer keeps one projectile exactly on the aim: F = 3 gives the aim -10, 0
    // and +10 degrees.
    case 1: fan(P, aimFrom(P) - static_cast<float>(F / 2) * 10.0f); break;
    case 15: {
        // The counter has already gone up, so successive calls start at 90, 180, 270 and 0
        // degrees. The F projectiles then share the full circle: F = 3 puts them 120 degrees
        // apart.
        float o = 90.0f * static_cast<float>(m_fireCount % 4);
        for (int k = 0; k < F; ++k)
            CreateBullet(P, o + static_cast<float>(k) * 360.0f / static_cast<float>(F), templateId);
        break;
    }
    case 23:
        // The eight directions are fixed; F does not change how many projectiles one call makes.
        for (int k = 0; k < 8; ++k) CreateBulletShot(P, 45.0f * static_cast<float>(k), templateId);
        break;
    case 24:
        for (int k = 0; k < 6; ++k) CreateBulletShot(P, 60.0f * static_cast<float>(k), templateId);
        break;
    case 25: {
        // Odd shots go left, between 30 and 90 degrees, and even ones right, between -90 and -30,
        // so a volley alternates sides.
        float u = engine::Random::range(-30.0f, 30.0f);
        CreateBulletShot(P, (count % 2 != 0 ? 60.0f : -60.0f) + u, templateId);
        break;
    }
    case 26: CreateBulletShot(P, lastMoveAngle(), templateId); break;
    case 27: {
        float d = lastMoveAngle();
        CreateBulletShot(P, d + 10.0f, templateId);
        CreateBulletShot(P, d, templateId);
        CreateBulletShot(P, d - 10.0f, templateId);
        break;
    }
    default: {
        engine::Vec3 s = P;
        float b = 0;
        if (item->isRandomPos) {
            // Nothing in reach: nothing to strike, and no volley to hear.
            Scanner* sc = scanner();
            engine::SceneObject* target = sc ? sc->randomTarget.get() : nullptr;
            if (!target) return;
            s = target->transform().position();
        } else {
            b = aimFrom(P);
        }
        fan(s, b - static_cast<float>(F / 2) * 10.0f - (F % 2 == 0 ? 5.0f : 0.0f));
        break;
    }
    }
    if (AudioManager::instance) AudioManager::instance->PlaySfx(AudioManager::Sfx::Range);
}

void Weapon::Batch() {
    if (!item) return;
    const int size = bulletSize();
    const float k = static_cast<float>(size) * 0.01f;
    // Scaling from baseScale instead of the current scale keeps repeated calls from compounding.
    // Item 20 is left out because its shrinking width is stored in the scale itself and would be
    // reset here each frame.
    if (item->itemId != 20)
        for (Bullet* b : m_bullets) b->object()->transform().setLocalScale(b->baseScale * k);
    const float dt = engine::Time::deltaTime();
    const engine::Vec3 P = playerPos();
    const int F = GetFinalBulletCount();
    // Only a projectile that was really obtained joins m_bullets; the loops below must break on
    // null or they would never end.
    auto take = [&]() -> Bullet* {
        Bullet* b = takeBullet(templateId, item->itemId);
        if (b) {
            b->Init(damage, m_pene, size);
            m_bullets.push_back(b);
        }
        return b;
    };

    switch (item->itemId) {
    case 0: {
        // Holds speed times seconds here, not plain seconds. At Init's speed of 40, the factor 3
        // below makes 120 degrees per second, one lap in 3 seconds.
        m_elapsedTime += speed * dt;
        while (static_cast<int>(m_bullets.size()) < F)
            if (!take()) break;
        // The pool may have given fewer than F. Spacing still divides by F, so 2 out of 3 sit 120
        // degrees apart with a gap; F = 0 skips the loop and its division.
        int n = std::min(F, static_cast<int>(m_bullets.size()));
        for (int i = 0; i < n; ++i) {
            float angle = static_cast<float>(360 * i / F) + 3.0f * m_elapsedTime;
            float r = angle * kDeg2Rad;
            engine::Transform& tr = m_bullets[i]->object()->transform();
            tr.setRotation(angle);
            tr.setPosition(P + engine::Vec3{-std::sin(r), std::cos(r), 0} * 3.2f);
        }
        break;
    }
    case 19: {
        while (static_cast<int>(m_bullets.size()) < F) {
            Bullet* b = take();
            if (!b) break;
            place(*b, P);
            // The two lists run parallel to m_bullets and must grow with it. They hold offsets
            // from the player, so the projectiles travel along with the player as they wander.
            targetPosList.push_back({});
            currentPosList.push_back({});
        }
        const float step = 5.0f * dt;
        for (size_t i = 0; i < m_bullets.size(); ++i) {
            engine::Vec2& cur = currentPosList[i];
            engine::Vec2& goal = targetPosList[i];
            float d = engine::Vec2::distance(cur, goal);
            // New entries start with both offsets at zero, so they pick a goal on their first
            // pass. Testing d < step prevents overshooting, and the 0.05 limit keeps the division
            // below away from zero.
            if (d <= 0.05f || d < step) {
                place(*m_bullets[i], {P.x + goal.x, P.y + goal.y, P.z});
                cur = goal;
                goal = {engine::Random::range(-10.0f, 10.0f), engine::Random::range(-8.0f, 8.0f)};
            } else {
                // Moves 5 units per second: with d = 2 and step = 0.1, it covers a twentieth of
                // the remaining way.
                cur += (goal - cur) * (step / d);
                place(*m_bullets[i], {P.x + cur.x, P.y + cur.y, P.z});
            }
        }
        break;
    }
    case 20: {
        if (m_bullets.empty()) {
            if (!take()) break;
            m_elapsedTime = 0;
            currentAngle = static_cast<float>(engine::Random::range(0, 360));
        }
        Bullet* beam = m_bullets[0];
        engine::Transform& tr = beam->object()->transform();
        engine::Vec3 s = tr.localScale();
        // The beam thins by one unit of width per second until it is renewed.
        tr.setLocalScale({std::max(s.x - dt, 0.0f), 4, s.z});
        // Here m_elapsedTime is in seconds, and every 6 the beam is set up afresh at a new angle.
        // This must follow the thinning above, which would otherwise write the old width over
        // whatever Init sets.
        if (m_elapsedTime >= 6) {
            beam->Init(damage, m_pene, size);
            m_elapsedTime = 0;
            currentAngle = static_cast<float>(engine::Random::range(0, 360));
        }
        m_elapsedTime += dt;
        tr.setRotation(currentAngle);
        tr.setPosition(P);
        break;
    }
    // Holds a single projectile on the player, whatever F is.
    case 22:
        if (m_bullets.empty()) {
            if (!take()) break;
            m_elapsedTime = 0;
            currentPos = {};
        }
        place(*m_bullets[0], P);
        break;
    default: break;
    }
}

}  // namespace Quillbrook::Mirelight
