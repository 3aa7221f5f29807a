#pragma once
#include "Spawner/SpawnerBase.h"

namespace Quillbrook::Mirelight {

// The Mechanic Institute's spawner: drones, gears, robots and spider bots, gear
// groups (two of them also on the run clock), the foreman as middle boss and the
// clockwork core as boss.
class Spawner3 : public SpawnerBase {
public:
    bool m_flag1 = false;  // the gear group at run time 75 came
    bool m_flag2 = false;  // the one at 130 came

    using SpawnerBase::SpawnBoss;
    void SpawnBoss() override { SpawnBoss(45); }
    const char* SpawnerName() const override { return "Spawner3"; }
    std::vector<bool> Latches() const override { return {m_flag1, m_flag2}; }
    void SetLatches(const std::vector<bool>& v) override {
        m_flag1 = v.size() > 0 && v[0];
        m_flag2 = v.size() > 1 && v[1];
    }

protected:
    const WaveTable& Waves() const override;
    int EventKind() const override { return 32; }
    int MiddleBossKind() const override { return 41; }
    void ExtraSpawns(GameManager& gm) override;
};

}  // namespace Quillbrook::Mirelight
