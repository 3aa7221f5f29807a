#pragma once

namespace Quillbrook::Mirelight {

// How an enemy moves in its physics step. The values are stored by name in
// the enemy list, so they may be reordered only together with that file's
// readers; the numbers are what the movement code switches on.
enum class EnemyMoveType {
    Default = 0,
    Straight = 1,
    Straight_Rect = 2,
    FastAndSlow = 3,
    HomingMissle = 4,
    Boss1 = 5,
    Boss2 = 6,
    Boss3 = 7,
    Boss4 = 8,
};

}  // namespace Quillbrook::Mirelight
