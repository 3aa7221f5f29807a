#include "Run/BossArrow.h"

#include <algorithm>
#include <cmath>

#include "Core/GameManager.h"
#include "Field/Enemy.h"
#include "Run/BossEffectScript.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Quillbrook::Mirelight {

std::optional<BossArrow::Placement> BossArrow::Place(engine::Vec2 p, engine::Vec2 half, float margin, float topMargin) {
    if (std::fabs(p.x) <= half.x && std::fabs(p.y) <= half.y) return std::nullopt;
    const float ix = std::max(half.x - margin, 0.0f);
    const float iy = std::max(half.y - (p.y > 0 ? topMargin : margin), 0.0f);
    // The largest step along p that stays inside the inset box.
    const float kx = p.x != 0 ? ix / std::fabs(p.x) : 1e9f, ky = p.y != 0 ? iy / std::fabs(p.y) : 1e9f;
    const float k = std::min(kx, ky);
    // Turned from up toward p: atan2 measures from the x axis.
    const float rotation = std::atan2(p.y, p.x) * 57.29578f - 90.0f;
    return Placement{{p.x * k, p.y * k}, rotation};
}

void BossArrow::lateUpdate() {
    if (!m_arrow) return;
    GameManager* gm = GameManager::instance;
    Enemy* boss = gm ? gm->m_boss : nullptr;
    engine::Camera* cam = gm && gm->m_camera ? gm->m_camera : engine::Camera::main();
    engine::Canvas* canvas = m_arrow->canvas();
    std::optional<Placement> place;
    // Not over the boss's own introduction, and not once it has fallen.
    const bool cutIn = gm && gm->m_bossEffect && gm->m_bossEffect->m_isBegin;
    if (boss && boss->IsAlive() && boss->object()->activeInHierarchy() && cam && canvas && !cutIn) {
        const engine::Vec2 screen = cam->worldToScreen(boss->transform().position());
        place = Place(canvas->screenToCanvas(screen), canvas->size() * 0.5f, m_margin, m_topMargin);
    }
    m_arrow->object()->setActive(place.has_value());
    if (!place) return;
    m_arrow->setAnchoredPosition(place->at);
    m_arrow->transform().setRotation(place->rotation);
    // A slow beat, so it catches the eye at the edge.
    const float s = 1.0f + 0.12f * std::sin(static_cast<float>(engine::Time::unscaledTime()) * 6.0f);
    m_arrow->transform().setLocalScale({s, s, 1});
}

}  // namespace Quillbrook::Mirelight
