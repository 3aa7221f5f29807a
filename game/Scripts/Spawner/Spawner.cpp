#include "Spawner/Spawner.h"

namespace Quillbrook::Mirelight {

const SpawnerBase::WaveTable& Spawner::Waves() const {
    // Kind, enemies per burst, seconds between bursts, by run clock window.
    static const WaveTable waves = {
        {0, 2, 1},     // [0, 30)
        {1, 2, 1},     // [30, 60)
        {2, 3, 0.5f},  // [60, 90)
        kNone,         // [90, 95)
        {3, 3, 0.5f},  // [95, 120)
        kNone,         // [120, 125)
        {6, 3, 0.5f},  // [125, 150)
        kNone,         // [150, 155)
        {5, 3, 0.5f},  // [155, 180)
        {5, 3, 0.5f},  // 180 on
    };
    return waves;
}

}  // namespace Quillbrook::Mirelight
