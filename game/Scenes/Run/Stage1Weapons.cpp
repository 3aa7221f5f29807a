#include <algorithm>

#include "Core/GameManager.h"
#include "Core/PoolManager.h"
#include "Data/CharaData.h"
#include "Data/ItemData.h"
#include "Field/CrowdKeeper.h"
#include "Items/StartItemGiver.h"
#include "Prefabs/Layers.h"
#include "Prefabs/Weapons/BulletPrefabs.h"
#include "Run/Player.h"
#include "Scenes/Run/Stage1Parts.h"
#include "Weapons/Hand.h"
#include "Weapons/Scanner.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/CircleCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace Quillbrook::Mirelight {
namespace {
// The play area is a circle around the camera's view: the widest field the
// screen fit shows (36 x 16 on long phones, 32 x 24 on 4:3 tablets) has a
// half diagonal of about 20 units. Bullets that leave it end.
constexpr float kPlayAreaRadius = 22;
// How far the player's scanner looks for targets: about the visible half
// width, so aimed weapons turn on what the player can see coming.
constexpr float kScanRange = 15;

void dressHands(Player& player, const GameManager* gm) {
    if (!gm) return;
    const CharaData& chara = gm->GetPlayerData();
    const auto& items = gm->itemDataList ? gm->itemDataList->List : ItemDataList::main().List;
    const ItemData* start = chara.defaultWeaponId >= 0 && chara.defaultWeaponId < static_cast<int>(items.size())
                                ? &items[chara.defaultWeaponId]
                                : nullptr;
    bool melee = start && start->itemType == ItemData::ItemType::Melee;
    // The hands are drawn at 4 (far side, behind the body) and 6 (near side,
    // in front of it): the body sits between them.
    if (auto* body = player.object()->getComponent<engine::SpriteRenderer>()) body->setSortingOrder(5);
    for (Hand* hand : player.object()->getComponentsInChildren<Hand>(true)) {
        auto* sr = hand->object()->getComponent<engine::SpriteRenderer>();
        hand->spriter = sr;
        // The body's pivot is at its feet: the hands sit at its arms.
        if (hand->isLeft) {
            hand->transform().setLocalPosition({-0.15f, 0.35f, -0.01f});
        } else {
            hand->rightPos = {0.3f, 0.3f, -0.01f};
            hand->rightPosReverse = {-0.3f, 0.3f, -0.01f};
            hand->transform().setLocalPosition(hand->rightPos);
        }
        // The left hand holds a starting blade, the right one a starting gun.
        if (sr && start && hand->isLeft == melee) sr->setSprite(start->hand);
    }
}
}  // namespace

void addWeaponParts(Stage1Parts& parts) {
    static bool registered = false;
    if (!registered) {
        registerBulletPrefabs();
        registered = true;
    }
    registerPlaceholderChestBox();

    if (parts.pool) {
        // Kinds other parts added before keep their templates, after ours.
        std::vector<const engine::Prefab*> kinds = bulletPoolTemplates();
        for (const engine::Prefab* p : parts.pool->templates)
            if (std::find(kinds.begin(), kinds.end(), p) == kinds.end()) kinds.push_back(p);
        parts.pool->templates = kinds;
    }

    if (parts.camera) {
        auto* area = engine::SceneObject::create("PlayArea", &parts.camera->object()->transform());
        area->setTag("Area");
        area->setLayer(Layers::Area);
        auto* c = area->addComponent<engine::CircleCollider>();
        c->setRadius(kPlayAreaRadius);
        c->setTrigger(true);
    }

    if (parts.player) {
        if (auto* scanner = parts.player->object()->getComponent<Scanner>()) {
            scanner->scanRange = kScanRange;
            scanner->targetLayer = Layers::mask(Layers::Enemy);
        }
        dressHands(*parts.player, parts.gm);
    }

    // Stands in for the level-up window while a stage has none, and takes --give.
    engine::SceneObject::create("StartItemGiver")->addComponent<StartItemGiver>();
    if (CrowdKeeper::s_crowd > 0) engine::SceneObject::create("CrowdKeeper")->addComponent<CrowdKeeper>();
}

}  // namespace Quillbrook::Mirelight
