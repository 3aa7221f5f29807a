/*
 * Builds the playable stage from scratch: player, following camera, pool, canvas and run manager,
 * in that order because each later object is wired to earlier ones. The pointers then travel in a
 * Stage1Parts to the enemy, weapon and UI builders, which fill in the remaining fields of the
 * pool, the player and the manager. The same builder serves the title, where a last step turns the
 * finished stage into a backdrop.
 */
#include "Scenes/Run/Stage1Scene.h"

#include "Core/GameManager.h"
#include "Core/GameSettings.h"
#include "Core/PoolManager.h"
#include "Core/RunSaver.h"
#include "Data/CharaData.h"
#include "Data/ItemData.h"
#include "Prefabs/Field/FieldDecorations.h"
#include "Prefabs/Field/FieldPrefabs.h"
#include "Run/Player.h"
#include "Scenes/Hub/HomeParts.h"
#include "Scenes/Run/PlayerBuilder.h"
#include "Scenes/Run/Stage1Parts.h"
#include "Scenes/Run/StageCanvas.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/FollowCamera.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Canvas.h"

namespace Quillbrook::Mirelight {

float g_maxGameTimeOverride = 0;

void buildStage1Scene(engine::Scene&) {
    auto* playerObj = engine::SceneObject::create("Player");
    Player* player = buildPlayer(*playerObj);

    auto* camObj = engine::SceneObject::create("Main Camera");
    camObj->setTag("MainCamera");
    camObj->transform().setLocalPosition({0, 0, -10});
    auto* cam = camObj->addComponent<engine::Camera>();
    cam->setBackgroundColor({0.05f, 0.05f, 0.08f, 1});
    auto* follow = camObj->addComponent<engine::FollowCamera>();
    follow->setTarget(playerObj);
    follow->setOffset({0, 0.6f});

    auto* poolObj = engine::SceneObject::create("PoolManager");
    auto* pool = poolObj->addComponent<PoolManager>();
    pool->m_damagePopTemplate = engine::Prefab::named("DamagePop");
    pool->m_mat = engine::SpriteLibrary::get("gem_small");
    pool->m_mat2 = engine::SpriteLibrary::get("gem_large");
    pool->m_expScale = {1, 1, 1};
    pool->m_z = 0.5f;

    StageCanvas canvas = buildStageCanvas();

    auto* gmObj = engine::SceneObject::create("GameManager");
    auto* gm = gmObj->addComponent<GameManager>();
    // Keeps the run in the save, so that leaving the game loses none of it.
    gmObj->addComponent<RunSaver>();
    // Zero or a negative override means none: 0 gives 240, while 90 gives 90.
    gm->maxGameTime = g_maxGameTimeOverride > 0 ? g_maxGameTimeOverride : 240.0f;
    gm->charaDataList = &CharaDataList::main();
    gm->itemDataList = &ItemDataList::main();
    gm->player = player;
    gm->pool = pool;
    gm->m_camera = cam;
    gm->m_stageGrounds = stageGroundPrefabs();
    gm->m_moneyText = canvas.moneyText;
    gm->m_hambergerButton = canvas.menuButton;
    gm->m_optionTemplate = engine::Prefab::named("OptionWindow");
    // Switched on when the boss has been beaten; its children sweep the field.
    gm->enemyCleaner = engine::SceneObject::create("EnemyCleaner");
    gm->enemyCleaner->setActive(false);

    // Filled by position, so the order must match the fields of Stage1Parts: manager, player,
    // pool, canvas, camera.
    Stage1Parts parts{gm, player, pool, canvas.canvas, cam};
    addEnemyParts(parts);
    addWeaponParts(parts);
    addRunUiParts(parts);
    addBossFallEffect();
    // Achievements are earned in runs; the notice shows over the run display.
    addAchiveManager(&canvas.canvas->transform(), {}, {});
    // Has to stay after the follow camera's setup: it replaces only the x of the offset and keeps
    // the y of 0.6. It also disables the canvas that the parts above have filled.
    if (GameSettings::isTitleMode) makeTitleRun(parts);
}

}  // namespace Quillbrook::Mirelight
