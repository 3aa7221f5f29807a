/*
 * Draws damage numbers from digit sprites and reuses them through a pool. ShowEnemyHit() and
 * ShowPlayerHit() first try to add the hit to the number the target's handle points at; failing
 * that they take one from the pool, set its value, place it and store it in the handle. Each
 * SetValue() raises the serial, so a handle can tell that its number has since gone to another
 * target.
 */
#include "Run/DamagePop.h"

#include <algorithm>
#include <climits>

#include "Core/PoolManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"

namespace Quillbrook::Mirelight {

int64_t DamagePop::s_frame = -1;
int DamagePop::s_newThisFrame = 0;

void DamagePop::awake() {
    if (!t) t = &transform();
}

void DamagePop::show(int value, const std::vector<engine::Sprite>& set) {
    if (set.size() < 10) return;
    // Compares addresses, so `set` must be one of the member vectors itself, not a copy.
    const int setIndex = &set == &m_sprites ? 0 : &set == &m_sprites2 ? 1 : &set == &m_sprites3 ? 2 : 3;
    // Units first, matching m_srs: 427 gives 7, 2, 4. Only three places exist, so callers limit
    // the value to 999.
    int digits[3] = {value % 10, value / 10 % 10, value / 100 % 10};
    int count = value >= 100 ? 3 : value >= 10 ? 2 : 1;
    for (int i = 0; i < count; ++i)
        if (m_srs[i]) {
            m_srs[i]->setSprite(set[digits[i]]);
            m_shown[i] = setIndex * 10 + digits[i];
        }
}

void DamagePop::clearShown() {
    for (auto* sr : m_srs)
        if (sr) sr->setSprite({});
    m_shown = {-1, -1, -1};
}

void DamagePop::showValue() {
    // Without this, a number reused for 7 after showing 250 would keep its old tens and hundreds.
    clearShown();
    if (m_value <= 0) return;
    // Limits only the display; m_value keeps the full sum.
    const int v = std::min(m_value, 999);
    if (m_isPlayer) show(v, m_sprites4.size() >= 10 ? m_sprites4 : m_sprites3);
    else if (v <= 9) show(v, m_sprites2);
    else if (v <= 99) show(v, m_sprites);
    else show(v, m_sprites3);
}

void DamagePop::SetValue(int value) {
    ++m_serial;
    m_elapsedTime = 0;
    m_isPlayer = false;
    m_value = std::max(value, 0);
    showValue();
}

void DamagePop::SetValue(int value, bool) {
    ++m_serial;
    m_elapsedTime = 0;
    m_isPlayer = true;
    m_value = std::max(value, 0);
    showValue();
}

void DamagePop::AddValue(int value) {
    if (value <= 0) return;
    // Compares before adding, since the sum itself could overflow; it stops at INT_MAX.
    m_value = value > INT_MAX - m_value ? INT_MAX : m_value + value;
    showValue();
}

// The number the target shows, if it may still take the hit.
DamagePop* DamagePop::mergeable(Handle& last, bool player) {
    DamagePop* p = last.pop.get();
    if (!p || p->m_serial != last.serial || !p->object()->activeSelf() || p->m_isPlayer != player) return nullptr;
    return p->m_elapsedTime < kMergeSeconds ? p : nullptr;
}

DamagePop* DamagePop::ShowEnemyHit(PoolManager& pool, Handle& last, engine::Vec3 at, int value) {
    if (value <= 0) return nullptr;
    if (DamagePop* p = mergeable(last, false)) {
        p->AddValue(value);
        return p;
    }
    const int64_t frame = engine::Time::frameCount();
    // The first new number of a frame restarts the count. Merged hits return earlier and do not
    // count.
    if (frame != s_frame) s_frame = frame, s_newThisFrame = 0;
    if (s_newThisFrame >= kNewPerFrame) return nullptr;
    DamagePop* p = pool.GetDamagePop();
    if (!p) return nullptr;
    ++s_newThisFrame;
    p->SetValue(value);
    p->transform().setPosition(at);
    // The serial must be read after SetValue(), which raises it; an earlier one would never match
    // in mergeable().
    last = {engine::Ref<DamagePop>(p), p->m_serial};
    return p;
}

DamagePop* DamagePop::ShowPlayerHit(PoolManager& pool, Handle& last, engine::Vec3 at, int value) {
    if (value <= 0) return nullptr;
    if (DamagePop* p = mergeable(last, true)) {
        p->AddValue(value);
        return p;
    }
    DamagePop* p = pool.GetDamagePop();
    if (!p) return nullptr;
    p->SetValue(value, true);
    if (p->t) p->t->setPosition(at);
    last = {engine::Ref<DamagePop>(p), p->m_serial};
    return p;
}

void DamagePop::update() {
    m_elapsedTime += engine::Time::deltaTime();
    if (m_elapsedTime > 0.8f) object()->setActive(false);
}

}  // namespace Quillbrook::Mirelight
