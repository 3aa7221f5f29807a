#pragma once
#include "Spawner/SpawnerBase.h"

namespace Quillbrook::Mirelight {

// The cell lab's spawner: cells, viruses and mutant blobs, no groups, forced big
// cells after 90 s and horrors after 150 s, the chimera mass as middle boss and
// the mother cell as boss.
class Spawner4 : public SpawnerBase {
public:
    bool m_flag1 = false;  // the two bloated cells after 90 s came
    bool m_flag2 = false;  // the three horrors after 150 s came

    using SpawnerBase::SpawnBoss;
    void SpawnBoss() override { SpawnBoss(60); }
    const char* SpawnerName() const override { return "Spawner4"; }
    std::vector<bool> Latches() const override { return {m_flag1, m_flag2}; }
    void SetLatches(const std::vector<bool>& v) override {
        m_flag1 = v.size() > 0 && v[0];
        m_flag2 = v.size() > 1 && v[1];
    }

protected:
    const WaveTable& Waves() const override;
    int MiddleBossKind() const override { return 50; }
    void ExtraSpawns(GameManager& gm) override;
};

}  // namespace Quillbrook::Mirelight
