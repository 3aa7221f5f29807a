/*
 * Finds the 40-unit cells the camera sees, skips those holding a core tile and puts an extra tile
 * on each of the rest. It works in lateUpdate because it reads the positions the movers set in
 * update. The extras form a pool handed out afresh each frame in scan order, so an extra belongs
 * to no fixed cell and its position and sprite are set again on each use.
 */
#include "Field/GroundSkirt.h"

#include <cmath>

#include "Core/GameManager.h"
#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraView.h"
#include "engine/render/SpriteRenderer.h"

namespace Quillbrook::Mirelight {
namespace {
constexpr float kTile = 40;
// Cells are centred on multiples of 40: -20 up to just below 20 is cell 0, and 20 is already cell
// 1.
int cellOf(float v) { return static_cast<int>(std::floor(v / kTile + 0.5f)); }
// C++ remainders keep the sign of v, so n is added back: wrap(-1, 3) is 2. n must not be 0.
int wrap(int v, int n) { return ((v % n) + n) % n; }
}  // namespace

void GroundSkirt::lateUpdate() {
    GameManager* gm = GameManager::instance;
    const engine::Camera* cam = gm && gm->m_camera ? gm->m_camera : engine::Camera::main();
    const engine::Vec2i screen = engine::Application::screenSize();
    if (!cam || m_core.empty() || screen.x <= 0 || screen.y <= 0) return;
    const engine::CameraView v = cam->view(screen);
    if (v.pixelsPerUnit <= 0) return;
    // The view and a unit more each way (the frame's own steps move it a little).
    const float hx = screen.x * 0.5f / v.pixelsPerUnit + 1, hy = screen.y * 0.5f / v.pixelsPerUnit + 1;
    // A view of 32 x 71 units centred on 0 reaches 17 and 36.5 units out with the margin, which
    // gives column 0 alone and rows -1 to 1.
    const int i0 = cellOf(v.center.x - hx), i1 = cellOf(v.center.x + hx);
    const int j0 = cellOf(v.center.y - hy), j1 = cellOf(v.center.y + hy);

    struct Cell {
        int i, j;
        engine::Transform* tile;
    };
    std::vector<Cell> core;
    core.reserve(m_core.size());
    for (engine::Transform* t : m_core)
        if (t) core.push_back({cellOf(t->position().x), cellOf(t->position().y), t});

    int used = 0;
    for (int i = i0; i <= i1; ++i)
        for (int j = j0; j <= j1; ++j) {
            bool covered = false;
            const Cell* like = nullptr;
            for (const Cell& c : core) {
                covered |= c.i == i && c.j == j;
                // A core tile matches when it lies a whole number of repeats away: with a repeat
                // of 2, cell (0, -1) takes its look from (0, 1).
                if (wrap(c.i - i, m_repeatX) == 0 && wrap(c.j - j, m_repeatY) == 0) like = &c;
            }
            if (covered) continue;
            // The movers can stack their tiles in one cell (the 2 x 2 one with
            // the player on a tile's edge): then any of them will do.
            if (!like) like = &core.front();
            if (used == static_cast<int>(m_extra.size())) {
                if (!m_makeTile) return;
                engine::Transform* t = m_makeTile(&transform(), used);
                if (!t) return;
                m_extra.push_back(t);
                // Pushed even when null, so that m_extraSr keeps the same indices as m_extra.
                m_extraSr.push_back(t->object()->getComponent<engine::SpriteRenderer>());
            }
            engine::Transform* t = m_extra[used];
            if (!t->object()->activeSelf()) t->object()->setActive(true);
            t->setPosition({kTile * static_cast<float>(i), kTile * static_cast<float>(j), 0});
            auto* from = like->tile->object()->getComponent<engine::SpriteRenderer>();
            if (m_extraSr[used] && from && !(m_extraSr[used]->sprite() == from->sprite()))
                m_extraSr[used]->setSprite(from->sprite());
            ++used;
        }
    // Surplus extras are switched off rather than destroyed, ready for a frame that needs more.
    for (size_t k = static_cast<size_t>(used); k < m_extra.size(); ++k)
        if (m_extra[k]->object()->activeSelf()) m_extra[k]->object()->setActive(false);
    m_shown = used;
}

}  // namespace Quillbrook::Mirelight
