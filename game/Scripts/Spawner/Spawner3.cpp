/*
 * Supplies this spawner's wave table and adds two groups at fixed run times, each held to one
 * appearance by a latch that Latches and SetLatches expose.
 */
#include "Spawner/Spawner3.h"

#include "Core/GameManager.h"

namespace Quillbrook::Mirelight {

const SpawnerBase::WaveTable& Spawner3::Waves() const {
    // Kind, enemies per burst, seconds between bursts, by run clock window.
    static const WaveTable waves = {
        {31, 2, 1},     // [0, 30)
        {32, 2, 1},     // [30, 60)
        {33, 3, 0.5f},  // [60, 90)
        kNone,          // [90, 95)
        {34, 3, 0.5f},  // [95, 120)
        kNone,          // [120, 125)
        {34, 3, 0.5f},  // [125, 150)
        kNone,          // [150, 155)
        {34, 3, 0.5f},  // [155, 180)
        {34, 3, 0.5f},  // 180 on
    };
    return waves;
}

void Spawner3::ExtraSpawns(GameManager& gm) {
    // The checks are independent: if the clock already reads 140 with both latches clear, both
    // groups come in one call.
    if (!m_flag1 && gm.gameTime >= 75) {
        m_flag1 = true;
        SpawnEvent(32);
    }
    if (!m_flag2 && gm.gameTime >= 130) {
        m_flag2 = true;
        SpawnEvent(32);
    }
}

}  // namespace Quillbrook::Mirelight
