/*
 * Builds the home camp as a tree of scene objects under one root: ground, fence, props, stage
 * gates, shop, gallery and character pickers. Small helpers place a sprite at a spot local to its
 * parent, then add circle colliders that either block or act as triggers, so one object can carry
 * several of both. The scripts on the gates, the shop, the gallery and the pickers get their
 * renderers and data here, and pointers to them go into the caller's HomeParts. Its lists are
 * appended to, so they need to start empty.
 */
#include <string>

#include "Data/CharaData.h"
#include "Hub/CharacterChangeScript.h"
#include "Hub/EventViewerMoveScript.h"
#include "Hub/PropDepthScript.h"
#include "Hub/ShopScript.h"
#include "Hub/StageMoveScript.h"
#include "Prefabs/Layers.h"
#include "Scenes/Hub/HomeParts.h"
#include "Scenes/Hub/HubLayout.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/CircleCollider.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"

namespace Quillbrook::Mirelight {
namespace {
using engine::SceneObject;
using engine::Vec2;
namespace L = HubLayout;

// Drawing order in the camp: the ground, the fence, props, then what stands
// in front of props (barriers, pickers); the player is drawn above them all.
constexpr int kGroundOrder = -100, kFenceOrder = 0, kPropOrder = 1, kFrontOrder = 2;

// The position is local to the parent, so the gate number's {0, 3.12} counts from the gate it
// hangs on. Returning the object lets callers wrap the call in tall() and solid().
SceneObject* sprite(const std::string& name, engine::Transform* parent, Vec2 at, const char* art, int order) {
    auto* o = SceneObject::create(name, parent);
    o->transform().setLocalPosition({at.x, at.y, 0});
    auto* sr = o->addComponent<engine::SpriteRenderer>(engine::SpriteLibrary::get(art));
    sr->setSortingOrder(order);
    return o;
}

// Props block the way with solid circles on the hub layer, the one layer
// the player's body touches in the camp.
void solid(SceneObject& o, float radius, Vec2 offset = {}) {
    // Each call adds one more circle, so wide props build their outline from several calls.
    auto* c = o.addComponent<engine::CircleCollider>();
    c->setRadius(radius);
    c->setOffset(offset);
    o.setLayer(Layers::HubTrigger);
}

// Tall props the player can walk behind switch to drawing over the player.
SceneObject* tall(SceneObject* o) {
    o->addComponent<PropDepthScript>();
    return o;
}

// Shares the layer of the solids; the trigger flag alone makes this a circle to step into rather
// than bump against.
void trigger(SceneObject& o, float radius, Vec2 offset) {
    auto* c = o.addComponent<engine::CircleCollider>();
    c->setRadius(radius);
    c->setOffset(offset);
    c->setTrigger(true);
    o.setLayer(Layers::HubTrigger);
}

// The fence pictures carry no colliders. Separate posts without a sprite do the blocking.
void fence(engine::Transform* root) {
    auto* f = SceneObject::create("Fence", root);
    // Runs from -18 to 18 in whole steps, 37 pieces a row; the 0.01 keeps the last corner piece in
    // should the sum round up.
    for (float x = -L::kHalfWidth; x <= L::kHalfWidth + 0.01f; x += 1.0f) {
        sprite("Top", &f->transform(), {x, L::kHalfHeight}, "hub_fence_h", kFenceOrder);
        sprite("Bottom", &f->transform(), {x, -L::kHalfHeight}, "hub_fence_h", kFenceOrder);
    }
    // The rows above already hold the corners, so the sides fill only -10 to 10, 21 pieces each.
    for (float y = -L::kHalfHeight + 1.0f; y <= L::kHalfHeight - 0.5f; y += 1.0f) {
        sprite("Left", &f->transform(), {-L::kHalfWidth, y}, "hub_fence_v", kFenceOrder);
        sprite("Right", &f->transform(), {L::kHalfWidth, y}, "hub_fence_v", kFenceOrder);
    }
    // The walls: overlapping circles just outside the walkable area.
    auto wall = [&](Vec2 a, Vec2 b) {
        float len = std::hypot(b.x - a.x, b.y - a.y);
        // Keeps neighbours less than 0.8 apart, well under the 1.2 at which circles of radius 0.6
        // would part. The top wall is 36.4 long: 36.4 / 0.8 = 45.5, so n is 46 and 47 posts stand
        // about 0.79 apart. The + 1 also keeps n above zero for the division below.
        int n = static_cast<int>(len / 0.8f) + 1;
        for (int i = 0; i <= n; ++i) {
            float t = static_cast<float>(i) / static_cast<float>(n);
            auto* post = SceneObject::create("Wall", &f->transform());
            post->transform().setLocalPosition({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, 0});
            solid(*post, 0.6f);
        }
    };
    const float w = L::kHalfWidth + 0.2f, h = L::kHalfHeight;
    // The posts' radius moves the real limit 0.6 further in: the top row at y 9.4 blocks from 8.8,
    // the bottom row from -10.7, and the sides from x -17.8 and 17.8.
    wall({-w, h - 1.6f}, {w, h - 1.6f});
    wall({-w, -h - 0.3f}, {w, -h - 0.3f});
    wall({-w - 0.2f, -h}, {-w - 0.2f, h});
    wall({w + 0.2f, -h}, {w + 0.2f, h});
}

// Nothing here is handed to HomeParts: props only stand and block. Positive y offsets lift the
// circles above the spot where a prop is placed.
void props(engine::Transform* root) {
    auto* p = SceneObject::create("Props", root);
    engine::Transform* t = &p->transform();
    solid(*sprite("Campfire", t, L::kFire, "hub_fire0", kPropOrder), 0.8f, {0, 0.8f});
    solid(*sprite("Log", t, {L::kFire.x - 2.4f, L::kFire.y - 1.2f}, "hub_log", kPropOrder), 0.45f, {0, 0.4f});
    solid(*sprite("Log", t, {L::kFire.x + 2.4f, L::kFire.y - 1.2f}, "hub_log", kPropOrder), 0.45f, {0, 0.4f});
    for (float x : {-7.8f, 7.8f}) {
        SceneObject* tent = tall(sprite("Tent", t, {x, -9.6f}, "hub_tent", kPropOrder));
        // Two circles side by side cover the tent's width and a third sits above the middle, a
        // closer fit than one big circle.
        solid(*tent, 1.0f, {-0.9f, 0.9f});
        solid(*tent, 1.0f, {0.9f, 0.9f});
        solid(*tent, 0.9f, {0, 1.8f});
    }
    // Goods beside the shop, a lantern at each end of the gates' path.
    solid(*sprite("Crate", t, {L::kShop.x - 3.2f, L::kShop.y - 0.6f}, "hub_crate", kPropOrder), 0.5f, {0, 0.5f});
    solid(*sprite("Crate", t, {L::kShop.x - 3.0f, L::kShop.y + 0.4f}, "hub_crate", kPropOrder), 0.5f, {0, 0.5f});
    solid(*sprite("Barrel", t, {L::kShop.x + 2.7f, L::kShop.y + 0.7f}, "hub_barrel", kPropOrder), 0.45f, {0, 0.5f});
    solid(*sprite("Barrel", t, {L::kGallery.x - 2.4f, L::kGallery.y + 0.7f}, "hub_barrel", kPropOrder), 0.45f,
          {0, 0.5f});
    // With gates at x -12, -4, 4 and 12, these stand midway between neighbours and 4 units beyond
    // the outer two, at y 6.6.
    for (float x : {-16.0f, -8.0f, 0.0f, 8.0f, 16.0f})
        solid(*tall(sprite("Lantern", t, {x, L::kGatePathY + 1.6f}, "hub_lantern", kPropOrder)), 0.3f, {0, 0.2f});
    for (Vec2 at : {Vec2{-16.2f, -9.4f}, Vec2{16.0f, -9.6f}, Vec2{-16.4f, 2.6f}, Vec2{16.4f, 2.8f}, Vec2{-2.0f, -10.0f},
                    Vec2{4.0f, -9.8f}})
        solid(*sprite("Bush", t, at, "hub_bush", kPropOrder), 0.7f, {0, 0.5f});
}

// The loop index ties everything together: art name, script id and slot in parts.gates are all i,
// while the number shown is i + 1.
void gates(engine::Transform* root, HomeParts& parts) {
    for (int i = 0; i < 4; ++i) {
        const float x = L::kGateX[i];
        SceneObject* gate = sprite("Gate" + std::to_string(i), root, {x, L::kGateY},
                                   ("hub_gate" + std::to_string(i)).c_str(), kPropOrder);
        // The pillars and the portal itself are solid; the player stands at the foot.
        solid(*gate, 0.6f, {-1.05f, 0.7f});
        solid(*gate, 0.6f, {1.05f, 0.7f});
        solid(*gate, 0.5f, {0, 1.3f});
        // Reaches 0.65 below the gate's origin, while the pillars' circles begin 0.1 above it, so
        // a body stopped by the pillars can still overlap the trigger.
        trigger(*gate, 0.75f, {0, 0.1f});
        sprite("Number", &gate->transform(), {0, 3.12f}, ("hub_num" + std::to_string(i + 1)).c_str(), kFrontOrder);
        SceneObject* barrier = sprite("Barrier", &gate->transform(), {0, 0.1f}, "hub_barrier", kFrontOrder);
        SceneObject* gauge = sprite("HoldGauge", &gate->transform(), {0, 0.1f}, "hub_gauge", kFrontOrder);
        auto* s = gate->addComponent<StageMoveScript>();
        s->m_id = i;
        s->m_sr = gate->getComponent<engine::SpriteRenderer>();
        s->m_blockSr = barrier->getComponent<engine::SpriteRenderer>();
        s->m_longTimeSr = gauge->getComponent<engine::SpriteRenderer>();
        // Zero scale keeps the gauge from showing until something gives it a size.
        gauge->transform().setLocalScale({0, 0, 0});
        // The first stage is open from the start.
        s->isEnable = i == 0;
        parts.gates.push_back(s);
    }
}

void counters(engine::Transform* root, HomeParts& parts) {
    SceneObject* shop = tall(sprite("Shop", root, L::kShop, "hub_shop", kPropOrder));
    // Circles of radius 0.55 set 1 apart overlap by 0.1, so the front has no gap.
    for (float dx : {-1.5f, -0.5f, 0.5f, 1.5f}) solid(*shop, 0.55f, {dx, 0.6f});
    // Centred in front of the counter: it spans -1.4 to 0.3 in y, and the solid circles start at
    // 0.05.
    trigger(*shop, 0.85f, {0, -0.55f});
    parts.shop = shop->addComponent<ShopScript>();
    parts.shop->m_sr = shop->getComponent<engine::SpriteRenderer>();
    // The same art the renderer starts with, so the script can go back to it after showing the lit
    // one.
    parts.shop->m_defaultSprite = engine::SpriteLibrary::get("hub_shop");
    parts.shop->m_enterSprite = engine::SpriteLibrary::get("hub_shop_lit");

    SceneObject* gallery = tall(sprite("Gallery", root, L::kGallery, "hub_gallery", kPropOrder));
    solid(*gallery, 0.55f, {-0.7f, 0.5f});
    solid(*gallery, 0.55f, {0.7f, 0.5f});
    trigger(*gallery, 0.85f, {0, -0.55f});
    parts.gallery = gallery->addComponent<EventViewerMoveScript>();
    parts.gallery->m_sr = gallery->getComponent<engine::SpriteRenderer>();
    parts.gallery->m_defaultSprite = engine::SpriteLibrary::get("hub_gallery");
    parts.gallery->m_enterSprite = engine::SpriteLibrary::get("hub_gallery_lit");
}

void pickers(engine::Transform* root, HomeParts& parts) {
    const auto& list = CharaDataList::main().List;
    // Stops at 4 because kPicker has four places; a shorter list just leaves places empty.
    for (size_t i = 0; i < list.size() && i < 4; ++i) {
        const CharaData& c = list[i];
        SceneObject* o = SceneObject::create("Picker" + std::to_string(i), root);
        o->transform().setLocalPosition({L::kPicker[i].x, L::kPicker[i].y, 0});
        // A character without sprites still gets a picker, with an empty picture.
        auto* sr = o->addComponent<engine::SpriteRenderer>(c.sprites.empty() ? engine::Sprite{} : c.sprites[0]);
        sr->setSortingOrder(kFrontOrder);
        trigger(*o, 0.7f, {0, 0.5f});
        auto* picker = o->addComponent<CharacterChangeScript>();
        picker->m_sr = sr;
        // Points into the shared list, so that list must not be resized or replaced while the
        // pickers live.
        picker->m_charaData = &c;
        parts.pickers.push_back(picker);
        // The two characters that achievements unlock wait as shadows until then.
        if (i >= 2) {
            // The shadow stands on the picker's own spot and both are left active here. The two
            // lists grow in step, so character 2 is slot 0 in each and character 3 is slot 1; keep
            // the pushes paired. The picker is in parts.pickers as well.
            SceneObject* shadow = sprite("Locked" + std::to_string(i), root, L::kPicker[i],
                                         ("hub_locked" + std::to_string(i)).c_str(), kFrontOrder);
            sprite("Lock", &shadow->transform(), {0, 1.35f}, "hub_lock", kFrontOrder);
            solid(*shadow, 0.45f, {0, 0.45f});
            parts.lockedPlaceholders.push_back(shadow);
            parts.unlockedPickers.push_back(o);
        }
    }
}
}  // namespace

// Each builder hangs its objects under Camp, which sits at the root of the scene. The panel and
// shop window in HomeParts are not set here.
void buildHomeWorld(HomeParts& parts) {
    auto* camp = SceneObject::create("Camp");
    sprite("Ground", &camp->transform(), {0, 0}, "hub_ground", kGroundOrder)->setLayer(Layers::Ground);
    fence(&camp->transform());
    props(&camp->transform());
    gates(&camp->transform(), parts);
    counters(&camp->transform(), parts);
    pickers(&camp->transform(), parts);
}

}  // namespace Quillbrook::Mirelight
