/*
 * Sets up the enemy side of a stage by giving the pool its enemy template and creating the
 * spawner.
 */
#include "Core/GameSettings.h"
#include "Core/PoolManager.h"
#include "Prefabs/Field/EnemyPrefabs.h"
#include "Scenes/Run/Stage1Parts.h"
#include "engine/core/Prefab.h"
#include "engine/core/SceneObject.h"

namespace Quillbrook::Mirelight {

void addEnemyParts(Stage1Parts& parts) {
    // Static, so a stage built again in the same process skips the registration.
    static bool registered = false;
    if (!registered) {
        registerEnemyPrefabs();
        registered = true;
    }
    if (parts.pool) parts.pool->m_enemyTemplate = engine::Prefab::named("Enemy");
    // The stage's spawner, chosen by stage number like the ground.
    auto* spawner = engine::SceneObject::create("Spawner");
    attachStageSpawner(*spawner, GameSettings::StageId);
}

}  // namespace Quillbrook::Mirelight
