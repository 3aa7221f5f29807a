#pragma once
#include "Spawner/SpawnerBase.h"

namespace Quillbrook::Mirelight {

// The tentacle plateau's spawner: sprouts, slimes and eyeballs, slimelet groups,
// the sprout mother as middle boss and the plateau's overseer as boss.
class Spawner : public SpawnerBase {
public:
    using SpawnerBase::SpawnBoss;
    void SpawnBoss() override { SpawnBoss(10); }
    const char* SpawnerName() const override { return "Spawner"; }

protected:
    const WaveTable& Waves() const override;
    int EventKind() const override { return 5; }
    int MiddleBossKind() const override { return 4; }
};

}  // namespace Quillbrook::Mirelight
