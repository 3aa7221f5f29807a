#pragma once

namespace engine {
class SceneObject;
}

namespace Quillbrook::Mirelight {

class SpawnerBase;

// The one enemy template ("Enemy"): every kind of the enemy list is this
// object set up by Enemy::Init.
void registerEnemyPrefabs();

// Puts the spawner of stage stageId (0-3; 4 is the mire, on no stage yet) on
// root with its boss texts, boss picture, stage music and spawn table. Null
// for a stage without one.
SpawnerBase* attachStageSpawner(engine::SceneObject& root, int stageId);

}  // namespace Quillbrook::Mirelight
