/*
 * Supplies this spawner's wave table and adds two sets of extra enemies late in the run, each
 * spawned once behind its own latch.
 */
#include "Spawner/Spawner4.h"

#include "Core/GameManager.h"

namespace Quillbrook::Mirelight {

const SpawnerBase::WaveTable& Spawner4::Waves() const {
    // Kind, enemies per burst, seconds between bursts, by run clock window.
    static const WaveTable waves = {
        {46, 2, 1},     // [0, 30)
        {47, 2, 1},     // [30, 60)
        {47, 3, 0.5f},  // [60, 90)
        kNone,          // [90, 95)
        {47, 3, 0.5f},  // [95, 120)
        kNone,          // [120, 125)
        {47, 3, 0.5f},  // [125, 150)
        kNone,          // [150, 155)
        {48, 4, 0.5f},  // [155, 180)
        {48, 3, 0.5f},  // 180 on
    };
    return waves;
}

void Spawner4::ExtraSpawns(GameManager& gm) {
    // Strictly after 90, so exactly 90 spawns nothing yet; both sets come due as one of the
    // table's empty windows, [90, 95) and [150, 155), begins.
    if (!m_flag1 && gm.gameTime > 90) {
        m_flag1 = true;
        for (int i = 0; i < 2; ++i) Spawn(58, true);
    }
    if (!m_flag2 && gm.gameTime > 150) {
        m_flag2 = true;
        for (int i = 0; i < 3; ++i) Spawn(57, true);
    }
}

}  // namespace Quillbrook::Mirelight
