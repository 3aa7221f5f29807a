/*
 * Builds the shared enemy object and equips a stage's root with its spawner. The builder is only
 * handed to the prefab registry, under the name "Enemy". attachStageSpawner picks the spawner type
 * from the stage index, fills its table from kStages and the enemy list, and takes the boss's
 * picture and texts from StageBoss, so these three sources have to agree on stage order.
 */
#include "Prefabs/Field/EnemyPrefabs.h"

#include <string>

#include "Data/EnemyData.h"
#include "Field/Enemy.h"
#include "Prefabs/Field/StageBoss.h"
#include "Prefabs/Layers.h"
#include "Spawner/Spawner.h"
#include "Spawner/Spawner2.h"
#include "Spawner/Spawner3.h"
#include "Spawner/Spawner4.h"
#include "Spawner/Spawner5.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"

namespace Quillbrook::Mirelight {
namespace {

void enemy(engine::SceneObject& root) {
    root.setTag("Enemy");
    root.setLayer(Layers::Enemy);
    root.addComponent<engine::Rigidbody>();
    root.addComponent<engine::CircleCollider>(0.5f);
    auto* sr = root.addComponent<engine::SpriteRenderer>(engine::SpriteLibrary::get("enemy0_walk0"));
    sr->setSortingOrder(2);
    auto* e = root.addComponent<Enemy>();
    // A pointer to the one shared list, so each enemy made from this template reads the same
    // table.
    e->list = &EnemyDataList::main();
    e->exp = 1;
    e->isAliveTime = false;
}

// What the stage plays; its boss is StageBoss's.
struct StageSpawn {
    AudioManager::Bgm bgm;
    int waveKinds[8];  // the spawn table rows, one per 30 s of the run
};

const StageSpawn kStages[5] = {
    {AudioManager::Bgm::Stage1, {0, 1, 2, 3, 6, 5, 5, 5}},
    {AudioManager::Bgm::Stage2, {16, 17, 18, 19, 19, 19, 24, 24}},
    {AudioManager::Bgm::Stage3, {31, 32, 33, 34, 34, 34, 34, 34}},
    {AudioManager::Bgm::Stage4, {46, 47, 47, 47, 47, 48, 48, 48}},
    {AudioManager::Bgm::Stage4, {61, 61, 61, 61, 61, 61, 61, 61}},
};

SpawnerBase* makeSpawner(engine::SceneObject& root, int stageId) {
    switch (stageId) {
    case 0: return root.addComponent<Spawner>();
    case 1: return root.addComponent<Spawner2>();
    case 2: return root.addComponent<Spawner3>();
    case 3: return root.addComponent<Spawner4>();
    case 4: return root.addComponent<Spawner5>();
    default: return nullptr;
    }
}

}  // namespace

void registerEnemyPrefabs() { engine::Prefab::registerPrefab("Enemy", enemy); }

SpawnerBase* attachStageSpawner(engine::SceneObject& root, int stageId) {
    SpawnerBase* s = makeSpawner(root, stageId);
    // Stops before kStages is indexed: an unknown stage leaves root without a spawner.
    if (!s) {
        engine::Log::error("No spawner for stage " + std::to_string(stageId));
        return nullptr;
    }
    // In range because makeSpawner returned a spawner only for 0 to 4; a new case there needs a
    // row in kStages too.
    const StageSpawn& st = kStages[stageId];
    const auto& list = EnemyDataList::main().List;
    for (int i = 0; i < 8; ++i) {
        int kind = st.waveKinds[i];
        // A kind past the end of the enemy list keeps its row, with health and speed 0, instead of
        // reading beyond the list.
        const EnemyData* d = kind < static_cast<int>(list.size()) ? &list[kind] : nullptr;
        // For stage 0, i = 4 gives time 120 and kind 6.
        s->spawnData.push_back({30.0f * i, kind, d ? static_cast<int>(d->health) : 0, d ? d->moveSpeed : 0});
    }
    const StageBoss& boss = StageBoss::ForStage(stageId);
    s->bossSprite = engine::SpriteLibrary::get(boss.PictureName());
    s->bossNameJp = boss.nameJp;
    s->bossNameEn = boss.nameEn;
    s->bossJobNameJp = boss.titleJp;
    s->bossJobNameEn = boss.titleEn;
    s->bgm = st.bgm;
    return s;
}

}  // namespace Quillbrook::Mirelight
