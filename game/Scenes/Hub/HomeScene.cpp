/*
 * Assembles the home camp out of parts made by other builders and wires them together. The world
 * comes first, since its gates, pickers and shop are needed by the interface; then come the
 * player, the camera that follows it and the canvas with its windows. A GameManager in home mode
 * is given the player, the camera, the coin text and the menu button. HomeParts carries the pieces
 * from one step to the next.
 */
#include "Scenes/Hub/HomeScene.h"

#include "Core/AchiveManager.h"
#include "Core/GameManager.h"
#include "Data/CharaData.h"
#include "Data/ItemData.h"
#include "Hub/CharaSelectScript.h"
#include "Hub/ShopScript.h"
#include "Run/Player.h"
#include "Scenes/Hub/HomeParts.h"
#include "Scenes/Hub/HubLayout.h"
#include "Scenes/Run/PlayerBuilder.h"
#include "Scenes/Run/RunUiParts.h"
#include "Scenes/Run/StageCanvas.h"
#include "Scenes/UiParts.h"
#include "engine/core/Prefab.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/FollowCamera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"

namespace Quillbrook::Mirelight {

void buildHomeScene(engine::Scene&) {
    HomeParts parts;
    buildHomeWorld(parts);

    auto* playerObj = engine::SceneObject::create("Player");
    playerObj->transform().setLocalPosition({HubLayout::kPlayerStart.x, HubLayout::kPlayerStart.y, 0});
    Player* player = buildPlayer(*playerObj);
    // Nothing can hurt the character in the camp: no health over its head.
    for (const char* part : {"HealthGauge", "HealthDigits"})
        if (engine::Transform* t = playerObj->transform().find(part)) t->object()->setActive(false);

    auto* camObj = engine::SceneObject::create("Main Camera");
    camObj->setTag("MainCamera");
    // Starts where the player does, so the view need not travel there first; -10 in depth keeps it
    // in front of the scene.
    camObj->transform().setLocalPosition({HubLayout::kPlayerStart.x, HubLayout::kPlayerStart.y, -10});
    auto* cam = camObj->addComponent<engine::Camera>();
    cam->setBackgroundColor({0.09f, 0.2f, 0.16f, 1});
    auto* follow = camObj->addComponent<engine::FollowCamera>();
    follow->setTarget(playerObj);
    follow->setOffset({0, 0.6f});

    StageCanvas canvas = buildStageCanvas();
    engine::Transform* root = &canvas.canvas->transform();
    // The coins sit over the gates' roofs here: a dark plate keeps them readable.
    engine::UIImage* plate = uiparts::sliced("MoneyPlate", root, "ui_run_bar", {150, 40}, {-100, -24}, 2.0f);
    plate->rectTransform()->setAnchors({1, 1}, {1, 1});
    // Siblings draw in order, so as the first one the plate lies behind the coin text that
    // buildStageCanvas has already made.
    plate->object()->transform().setAsFirstSibling();
    parts.panel = buildCharaPanel(root);
    // The card works on the same pickers that stand in the world, so buildHomeWorld must have
    // filled them by now.
    parts.panel->m_charas = parts.pickers;
    buildLockedGateHint(root, parts.gates);
    buildStick(root, canvas.canvas);
    player->m_enterButton = buildEnterButton(root);
    buildResumeOffer(root);
    parts.shopWindow = buildShopWindow(root);
    // Joins the counter in the world to its window on the canvas; parts.shop has to be set by
    // buildHomeWorld.
    parts.shop->m_window = parts.shopWindow;

    auto* gmObj = engine::SceneObject::create("GameManager");
    auto* gm = gmObj->addComponent<GameManager>();
    gm->isHome = true;
    gm->charaDataList = &CharaDataList::main();
    gm->itemDataList = &ItemDataList::main();
    gm->player = player;
    gm->m_camera = cam;
    gm->m_moneyText = canvas.moneyText;
    gm->m_hambergerButton = canvas.menuButton;
    gm->m_optionTemplate = engine::Prefab::named("OptionWindow");

    addAchiveManager(root, parts.lockedPlaceholders, parts.unlockedPickers);
    // Comes last because the panel and the shop window are added to the parts only along the way.
    provideHubReport(parts);
}

}  // namespace Quillbrook::Mirelight
