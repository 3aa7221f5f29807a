#pragma once
#include "engine/core/Behaviour.h"

namespace Quillbrook::Mirelight {

// The stage spawner's base; the stage spawners fill it in.
class SpawnerBase : public engine::Behaviour {
public:
    virtual void SpawnBoss() {}
    virtual void OnDestroyMiddleBoss() {}
};

}  // namespace Quillbrook::Mirelight
