#include "Spawner/Spawner2.h"

namespace Quillbrook::Mirelight {

const SpawnerBase::WaveTable& Spawner2::Waves() const {
    // Kind, enemies per burst, seconds between bursts, by run clock window.
    static const WaveTable waves = {
        {16, 2, 1},     // [0, 30)
        {17, 2, 1},     // [30, 60)
        {18, 3, 0.5f},  // [60, 90)
        kNone,          // [90, 95)
        {19, 3, 0.5f},  // [95, 120)
        kNone,          // [120, 125)
        {19, 3, 0.5f},  // [125, 150)
        kNone,          // [150, 155)
        {19, 3, 0.5f},  // [155, 180)
        {24, 3, 0.5f},  // 180 on
    };
    return waves;
}

}  // namespace Quillbrook::Mirelight
