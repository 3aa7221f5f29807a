#pragma once
#include <vector>

#include "engine/core/Behaviour.h"

namespace Quillbrook::Mirelight {

// Keeps a grid of 40-unit ground tiles (the tile maps among its children)
// under the player by moving the grid origin a tile at a time.
class GroundMoverScript2 : public engine::Behaviour {
public:
    static constexpr float kTileSize = 40.0f;
    std::vector<engine::Transform*> m_ts;
    int m_width = 3;
    int m_height = 3;
    std::vector<std::vector<engine::Transform*>> m_areas;  // [column][row]
    engine::Vec3 p{};

    // One frame of the rule for a player at (x, y); public for tests.
    void follow(float x, float y);

protected:
    void awake() override;
    void update() override;

private:
    void _Left();
    void _Right();
    void _Up();
    void _Down();
};

}  // namespace Quillbrook::Mirelight
