#pragma once
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {
class SpriteRenderer;
}

namespace Quillbrook::Mirelight {

// Fills the camera's whole view with ground. The ground movers keep their
// few tiles (2 x 2, 3 x 3, 40 units each) about the player: enough for a
// 16:9 view, not for one as tall as an upright phone's (32 x 71 units).
// After the movers have placed their tiles, every 40-unit cell of the view
// that none of them covers gets an extra tile, which looks like the mover's
// tile of the same place in the tiles' repeat (so the 2 x 2 checker goes on).
class GroundSkirt : public engine::Behaviour {
public:
    std::vector<engine::Transform*> m_core;  // the mover's tiles
    int m_repeatX = 2, m_repeatY = 2;        // the mover's grid: its tiles repeat every so many cells
    // Makes the k-th extra tile under `parent` (a tile of the stage, with its props).
    std::function<engine::Transform*(engine::Transform* parent, int k)> m_makeTile;

    int ExtraTilesShown() const { return m_shown; }

protected:
    void lateUpdate() override;

private:
    std::vector<engine::Transform*> m_extra;
    std::vector<engine::SpriteRenderer*> m_extraSr;
    int m_shown = 0;
};

}  // namespace Quillbrook::Mirelight
