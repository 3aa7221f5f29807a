#include "Run/ExpScript.h"

#include <algorithm>

#include "Core/GameManager.h"
#include "engine/core/Time.h"

namespace Quillbrook::Mirelight {
namespace {
float sqrDistance(const engine::Vec3& a, const engine::Vec3& b) {
    engine::Vec3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z;
}
engine::Vec3 lerp(const engine::Vec3& a, const engine::Vec3& b, float t) { return a + (b - a) * t; }
}  // namespace

void ExpNode::Init(const engine::Vec3& playerPos) {
    m_isFolloing = false;
    m_followElapsedTime = 0;
    exp = 1;
    engine::Vec3 away = p - playerPos;
    float len = away.length();
    // The gem recoils away from where the player stood when it dropped.
    boundPos = len <= 1e-5f ? p : p + away * (4.0f / len);
}

bool ExpNode::Update(const engine::Vec3& playerPos) {
    GameManager* gm = GameManager::instance;
    if (!gm) return false;
    if (gm->getAllNotingTime >= 1) return true;
    if (!m_isFolloing) {
        if (gm->getAllTime >= 1) {
            m_isFolloing = true;
            return false;
        }
        float r = gm->status.caputureArea * 0.03f;
        if (sqrDistance(p, playerPos) <= r * r) m_isFolloing = true;
        return false;
    }
    // A captured gem holds still while the run stands: at time scale 0 (a
    // window or the menu holds the run) and in the frame the level-up window
    // opens, whose frame time was taken before the run stopped. Landing then
    // would hand its experience to a run that is not live, and it would be lost.
    float dt = engine::Time::deltaTime();
    if (dt <= 0 || !gm->isLive) return false;
    m_followElapsedTime += dt;
    float t = m_followElapsedTime;
    if (t < 0.5f) p = lerp(p, boundPos, std::clamp(t, 0.0f, 1.0f));
    else p = lerp(p, playerPos, std::clamp(t - 0.5f, 0.0f, 1.0f));
    if (t - 0.5f < 1.0f && sqrDistance(p, playerPos) > 0.01f) return false;
    gm->GetExp(exp);
    return true;
}

}  // namespace Quillbrook::Mirelight
