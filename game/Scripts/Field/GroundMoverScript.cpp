/*
 * Snaps four ground tiles to a 40-unit lattice around the point GroundCenter gives. Each update
 * works out all four spots afresh, keeping no earlier position, so a jump of any length is caught
 * up in one frame. hideCoveredTiles compares those positions and so has to run after they are set.
 */
#include "Field/GroundMoverScript.h"

#include "Core/GameManager.h"
#include "Run/Player.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"

namespace Quillbrook::Mirelight {

engine::Vec2 GroundMoverScript::tilePosition(float x, float y, int c, int r) {
    auto n = [](double v) { return engine::math::roundToEven(v); };
    // Halves round to the even number: at x = 0 columns 0 and 1 give -0.5 and 0.5, both landing on
    // 0, while at x = 10 they give -0.25 and 0.75, landing on 0 and 40.
    return {kTileSize * n((x - 20.0) / 40.0 + c), kTileSize * n((y - 20.0) / 40.0 + r)};
}

void GroundMoverScript::awake() {
    m_areas[0][0] = m_ts[0];
    m_areas[0][1] = m_ts[1];
    m_areas[1][0] = m_ts[2];
    m_areas[1][1] = m_ts[3];
}

void GroundMoverScript::update() {
    GameManager* gm = GameManager::instance;
    if (!gm || !gm->player) return;
    const engine::Vec3 p = gm->GroundCenter();
    for (int c = 0; c < 2; ++c)
        for (int r = 0; r < 2; ++r)
            if (m_areas[c][r]) m_areas[c][r]->setPosition(engine::Vec3(tilePosition(p.x, p.y, c, r)));
    hideCoveredTiles();
}

void GroundMoverScript::hideCoveredTiles() {
    // The tiles draw in the order they were made (one sorting order, one z),
    // so of tiles on one spot the last of m_ts is the one seen.
    for (size_t i = 0; i < m_ts.size(); ++i) {
        if (!m_ts[i]) continue;
        auto* sr = m_ts[i]->object()->getComponent<engine::SpriteRenderer>();
        if (!sr) continue;
        bool covered = false;
        for (size_t j = i + 1; j < m_ts.size() && !covered; ++j)
            covered = m_ts[j] && m_ts[j]->position() == m_ts[i]->position() && m_ts[j]->object()->activeInHierarchy() &&
                      m_ts[j]->object()->getComponent<engine::SpriteRenderer>();
        // m_hiddenByMe is set only when this code does the switching, so a picture disabled
        // elsewhere is not turned back on here.
        if (covered && sr->enabled()) {
            sr->setEnabled(false);
            m_hiddenByMe[i] = true;
        } else if (!covered && m_hiddenByMe[i]) {
            sr->setEnabled(true);
            m_hiddenByMe[i] = false;
        }
    }
}

}  // namespace Quillbrook::Mirelight
