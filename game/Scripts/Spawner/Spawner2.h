#pragma once
#include "Spawner/SpawnerBase.h"

namespace Quillbrook::Mirelight {

// The graveyard's spawner: ghosts, skulls, bats and zombies, wisp groups, the
// grave warden as middle boss and the grave king as boss.
class Spawner2 : public SpawnerBase {
public:
    int baseIndex = 16;  // authoring value; nothing reads it

    using SpawnerBase::SpawnBoss;
    void SpawnBoss() override { SpawnBoss(30); }
    const char* SpawnerName() const override { return "Spawner2"; }

protected:
    const WaveTable& Waves() const override;
    int EventKind() const override { return 22; }
    int MiddleBossKind() const override { return 21; }
};

}  // namespace Quillbrook::Mirelight
