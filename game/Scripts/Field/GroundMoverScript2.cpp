/*
 * Scrolls a tile grid by its origin p, the spot of column 0, row 0, which carries over between
 * frames. awake deals the tagged children into m_areas, and update passes the centre to follow,
 * which shifts p and then places the tiles. An axis moves at most one tile per call, so a longer
 * jump takes several frames to catch up.
 */
#include "Field/GroundMoverScript2.h"

#include <utility>

#include "Core/GameManager.h"
#include "Run/Player.h"
#include "engine/core/SceneObject.h"

namespace Quillbrook::Mirelight {

void GroundMoverScript2::awake() {
    m_areas.assign(m_width, std::vector<engine::Transform*>(m_height, nullptr));
    // The tiles are the children marked as tile maps by the ground template.
    m_ts.clear();
    for (auto* child : transform().children())
        if (child->object()->compareTag("TileMap")) m_ts.push_back(child);
    for (size_t k = 0; k < m_ts.size(); ++k) {
        // Fills row by row: in a grid 3 wide, child 5 goes to column 2, row 1.
        int c = static_cast<int>(k) % m_width, r = static_cast<int>(k) / m_width;
        if (r < m_height) m_areas[c][r] = m_ts[k];
    }
}

void GroundMoverScript2::update() {
    GameManager* gm = GameManager::instance;
    if (!gm || !gm->player) return;
    const engine::Vec3 pos = gm->GroundCenter();
    follow(pos.x, pos.y);
}

void GroundMoverScript2::follow(float x, float y) {
    if (m_areas.empty()) return;
    if (x - p.x < 0) {
        p.x -= kTileSize;
        _Left();
    }
    if (y - p.y < 0) {
        p.y -= kTileSize;
        _Up();
    }
    // With 3 columns x may lie 0 to 80 units past p.x; at 81 the origin goes from 0 to 40 and the
    // columns stand at 40, 80 and 120.
    if (x - p.x > (m_width - 1) * kTileSize) {
        p.x += kTileSize;
        _Right();
    }
    if (y - p.y > (m_height - 1) * kTileSize) {
        p.y += kTileSize;
        _Down();
    }
    for (int c = 0; c < m_width; ++c)
        for (int r = 0; r < m_height; ++r)
            if (m_areas[c][r]) m_areas[c][r]->setPosition({p.x + kTileSize * c, p.y + kTileSize * r, 0});
}

void GroundMoverScript2::_Left() {
    for (int r = 0; r < m_height; ++r) std::swap(m_areas[0][r], m_areas[m_width - 1][r]);
}
// Swapping the two outer columns undoes itself, so the same swap serves both directions.
void GroundMoverScript2::_Right() { _Left(); }
void GroundMoverScript2::_Up() {
    for (int c = 0; c < m_width; ++c) std::swap(m_areas[c][0], m_areas[c][m_height - 1]);
}
void GroundMoverScript2::_Down() { _Up(); }

}  // namespace Quillbrook::Mirelight
