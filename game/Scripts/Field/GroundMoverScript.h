#pragma once
#include <array>

#include "engine/core/Behaviour.h"

namespace Quillbrook::Mirelight {

// Keeps a fixed 2 x 2 set of 40-unit ground tiles under and around the player.
class GroundMoverScript : public engine::Behaviour {
public:
    static constexpr float kTileSize = 40.0f;
    std::array<engine::Transform*, 4> m_ts{};
    engine::Transform* m_areas[2][2] = {};

    // Where tile [c][r] goes for a player at (x, y).
    static engine::Vec2 tilePosition(float x, float y, int c, int r);

protected:
    void awake() override;
    void update() override;

private:
    // A tile that lies exactly under a later one (both land on one lattice
    // point when the player stands on a tile edge, at the start of a run)
    // cannot be seen: its picture is not drawn, so the ground fills the
    // screen once.
    void hideCoveredTiles();
    std::array<bool, 4> m_hiddenByMe{};  // pictures this mover switched off
};

}  // namespace Quillbrook::Mirelight
