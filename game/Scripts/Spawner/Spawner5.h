#pragma once
#include "Spawner/SpawnerBase.h"

namespace Quillbrook::Mirelight {

// The mire's spawner (on no stage yet): shades only, no groups, the shade lord as
// middle boss and the mire heart as boss.
class Spawner5 : public SpawnerBase {
public:
    using SpawnerBase::SpawnBoss;
    void SpawnBoss() override { SpawnBoss(63); }
    const char* SpawnerName() const override { return "Spawner5"; }

protected:
    const WaveTable& Waves() const override;
    int MiddleBossKind() const override { return 62; }
};

}  // namespace Quillbrook::Mirelight
