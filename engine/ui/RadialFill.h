#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// The outline of a 360-degree radial fill over a unit square: a fan around
// the centre that starts at one edge's middle and sweeps fillAmount of a
// full turn. The sweep is measured in the square itself (a quarter covers
// exactly one quadrant even when the image is stretched), like a clock hand.
class RadialFill {
public:
    enum class Origin { Bottom, Right, Top, Left };

    // Fills `out` with the fan: the centre (0.5, 0.5) first, then the rim
    // points in sweep order. Coordinates 0..1, y up. Empty for an amount of 0.
    static void outline(float fillAmount, Origin origin, bool clockwise, std::vector<Vec2>& out);
};

}  // namespace engine
