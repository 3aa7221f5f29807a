#include "Spawner/Spawner5.h"

namespace Quillbrook::Mirelight {

const SpawnerBase::WaveTable& Spawner5::Waves() const {
    // Kind, enemies per burst, seconds between bursts, by run clock window.
    static const WaveTable waves = {
        {61, 2, 1},     // [0, 30)
        {61, 2, 1},     // [30, 60)
        {61, 3, 0.5f},  // [60, 90)
        kNone,          // [90, 95)
        {61, 3, 0.5f},  // [95, 120)
        kNone,          // [120, 125)
        {61, 3, 0.5f},  // [125, 150)
        kNone,          // [150, 155)
        {61, 3, 0.5f},  // [155, 180)
        {61, 3, 0.5f},  // 180 on
    };
    return waves;
}

}  // namespace Quillbrook::Mirelight
