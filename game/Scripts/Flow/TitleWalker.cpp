#include "Flow/TitleWalker.h"

#include <cmath>
#include <vector>

#include "Core/GameManager.h"
#include "Core/PoolManager.h"
#include "Field/Enemy.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"

namespace Quillbrook::Mirelight {

engine::Vec2 TitleWalker::Direction() {
    engine::Vec3 p = transform().position();
    std::vector<engine::Vec2>& near = m_near;
    near.clear();
    GameManager* gm = GameManager::instance;
    if (gm && gm->pool)
        for (Enemy* e : gm->pool->enemyLoop) {
            if (!e->object()->activeSelf() || !e->isLive) continue;
            engine::Vec3 q = e->transform().position();
            if (std::abs(q.x - p.x) < m_avoidRadius && std::abs(q.y - p.y) < m_avoidRadius) near.push_back({q.x, q.y});
        }
    return Steer({p.x, p.y}, near.data(), near.size());
}

engine::Vec2 TitleWalker::Steer(engine::Vec2 position, const engine::Vec2* enemies, size_t count) {
    // A random walk of the wandering heading: gentle curves, never a stop.
    m_wanderAngle += engine::Random::range(-0.12f, 0.12f);
    engine::Vec2 want{std::cos(m_wanderAngle), std::sin(m_wanderAngle)};
    engine::Vec2 away{};
    const float r2 = m_avoidRadius * m_avoidRadius;
    for (size_t i = 0; i < count; ++i) {
        engine::Vec2 d = position - enemies[i];
        float l2 = d.x * d.x + d.y * d.y;
        if (l2 >= r2) continue;
        // Nearer ones push much harder; one on top of the character still has a side.
        away = away + d * (1.0f / (l2 + 0.05f));
    }
    want = want + away * m_avoidWeight;
    if (want.length() < 1e-4f) want = m_heading;
    // Eased so the character turns instead of twitching between steps.
    m_heading = m_heading + (want.normalized() - m_heading) * 0.15f;
    if (m_heading.length() < 1e-4f) m_heading = want.normalized();
    // The wander follows where the crowd sent the character, so it does not
    // steer straight back into it.
    if (count > 0) m_wanderAngle = std::atan2(m_heading.y, m_heading.x);
    return m_heading.normalized();
}

}  // namespace Quillbrook::Mirelight
