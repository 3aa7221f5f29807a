#include "Prefabs/Weapons/BulletPrefabs.h"

#include <string>

#include "Prefabs/Layers.h"
#include "Weapons/AreaBullet.h"
#include "Weapons/BeamWidthFit.h"
#include "Weapons/Bullet.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"

namespace Quillbrook::Mirelight {
namespace {
// Drawing order on the field: the aura and the beam lie under the enemies (2),
// projectiles, effects and bolts over them; all of it under the player's
// figure (5) and its hands (4 and 6), so the player never disappears under
// its own weapons.
constexpr int kAuraOrder = 0;
constexpr int kBeamOrder = 1;
constexpr int kShotOrder = 3;
constexpr int kEffectOrder = 3;
constexpr int kBoltOrder = 3;

template <class B = Bullet>
B* makeBullet(engine::SceneObject& root, const char* sprite, const char* anim, int order) {
    root.setLayer(Layers::Bullet);
    auto* sr = root.addComponent<engine::SpriteRenderer>(engine::SpriteLibrary::get(sprite));
    sr->setSortingOrder(order);
    B* b = root.addComponent<B>();
    if (anim)
        if (const auto* frames = engine::SpriteLibrary::sequence(anim)) b->m_animSprites = *frames;
    return b;
}

void hitCircle(engine::SceneObject& root, float radius, engine::Vec2 offset = {}) {
    auto* c = root.addComponent<engine::CircleCollider>();
    c->setRadius(radius);
    c->setOffset(offset);
    c->setTrigger(true);
}

// Flying projectiles are dynamic bodies: they meet the enemies and the play
// area. Everything else is a trigger on a static body that its weapon moves;
// it meets the enemies but never the (static) play area, so blades, wisps,
// beams and auras cannot end by leaving it.
void flies(engine::SceneObject& root, float speed, Bullet& b) {
    root.addComponent<engine::Rigidbody>()->setMass(1);
    b.m_moveSpeed = speed;
}

// The weapon keeps melee projectiles for the rest of the run.
void keptByWeapon(Bullet& b) {
    b.isDontLifeLose = true;
    b.isDontBreak = true;
}

void trail(engine::SceneObject& root, Bullet& b, const char* sprite, int count, float effectTime) {
    b.m_effectTime = effectTime;
    for (int i = 0; i < count; ++i) {
        auto* o = engine::SceneObject::create("Trail" + std::to_string(i), &root.transform());
        o->setLayer(Layers::Effect);
        auto* sr = o->addComponent<engine::SpriteRenderer>(engine::SpriteLibrary::get(sprite));
        sr->setSortingOrder(kShotOrder - 1);
        // Farther back, fainter.
        sr->setColor({1, 1, 1, 1.0f - 0.8f * static_cast<float>(i) / static_cast<float>(count)});
        b.m_trailEffects.push_back(&o->transform());
    }
}

// A pop that only shows: no collider, so it never hits.
void effect(engine::SceneObject& root, const char* anim) {
    std::string first = std::string(anim) + "0";
    Bullet* b = makeBullet(root, first.c_str(), anim, kEffectOrder);
    root.setLayer(Layers::Effect);
    b->lifeTime = 0.2f;
    b->isKnockBack = false;
}

void shot(engine::SceneObject& root, const char* sprite, const char* anim, float radius, float speed, float life,
          const char* pop, engine::Vec2 offset = {}) {
    Bullet* b = makeBullet(root, sprite, anim, kShotOrder);
    hitCircle(root, radius, offset);
    flies(root, speed, *b);
    b->lifeTime = life;
    if (pop) b->m_onDeadBullet = engine::Prefab::named(pop);
}

void registerAll() {
    using engine::Prefab;
    using engine::SceneObject;

    // 0: orbit blades.
    Prefab::registerPrefab("Bullet_0", [](SceneObject& r) {
        Bullet* b = makeBullet(r, "bullet_blade", nullptr, kShotOrder);
        // Along the whole sword, from its tip (0.5 past the ring of 3.2) to
        // its hilt (about 0.8 from the player): an enemy pressed against the
        // player is swept by every blade that passes.
        for (int i = 0; i < 3; ++i) hitCircle(r, 0.55f, {0, 0.15f - 1.0f * static_cast<float>(i)});
        b->m_oneHitPerTouch = true;
        // No push: a blade sweeps by several times a second, and a push with
        // every pass would hold a whole crowd off a player who stands still.
        b->isKnockBack = false;
        keptByWeapon(*b);
    });
    // 1: spark fan.
    Prefab::registerPrefab("Bullet_1", [](SceneObject& r) {
        shot(r, "bullet_spark0", "bullet_spark", 0.32f, 14, 3, "Effect_PopWarm");
    });
    // 2: needle gun: fast and light, no knockback so bursts keep hitting.
    Prefab::registerPrefab("Bullet_2", [](SceneObject& r) {
        shot(r, "bullet_needle", nullptr, 0.22f, 20, 2, "Effect_PopCool", {0, 0.1f});
        r.getComponent<Bullet>()->isKnockBack = false;
    });
    // 6: thunder: a bolt that stands where it strikes for a moment and hits
    // everything under it.
    Prefab::registerPrefab("Bullet_6", [](SceneObject& r) {
        Bullet* b = makeBullet(r, "bullet_thunder0", "bullet_thunder", kBoltOrder);
        hitCircle(r, 0.9f, {0, 0.2f});
        b->lifeTime = 0.45f;
        b->isDontBreak = true;
        b->isKnockBack = false;
    });
    // 15: halo ring: short bursts placed two units around the player, wide
    // enough to reach what presses against it.
    Prefab::registerPrefab("Bullet_15", [](SceneObject& r) {
        Bullet* b = makeBullet(r, "bullet_halo0", "bullet_halo", kShotOrder);
        r.transform().setLocalScale({1.4f, 1.4f, 1});
        hitCircle(r, 0.75f);
        b->lifeTime = 0.5f;
        b->isDontBreak = true;
        // Bursts round the player come often (a glove halves their wait): a
        // push with each would hold a crowd off a player who stands still.
        b->isKnockBack = false;
    });
    // 16: pumpkin bomb: falls as it flies and bursts into a blast when it ends.
    Prefab::registerPrefab("Bullet_16", [](SceneObject& r) {
        shot(r, "bullet_bomb0", "bullet_bomb", 0.4f, 11, 1.1f, "Bullet_16_Blast");
        // A force applied every frame for the next physics step: about 8
        // units per second squared downward.
        r.getComponent<Bullet>()->m_velocityY = -400;
    });
    Prefab::registerPrefab("Bullet_16_Blast", [](SceneObject& r) {
        AreaBullet* b = makeBullet<AreaBullet>(r, "effect_blast0", "effect_blast", kEffectOrder);
        hitCircle(r, 1.4f);
        b->lifeTime = 0.6f;
        b->isDontBreak = true;
    });
    // 19: wandering wisps with a short trail of motes.
    Prefab::registerPrefab("Bullet_19", [](SceneObject& r) {
        Bullet* b = makeBullet(r, "bullet_wisp0", "bullet_wisp", kShotOrder);
        hitCircle(r, 0.45f);
        keptByWeapon(*b);
        b->isKnockBack = false;  // it roams round the player all the time: no push that holds a crowd off
        trail(r, *b, "bullet_wisp_mote", 4, 0.06f);
    });
    // 20: light beam from the player, three units wide when renewed and twelve
    // long (the weapon holds its length scale at 4).
    Prefab::registerPrefab("Bullet_20", [](SceneObject& r) {
        Bullet* b = makeBullet(r, "bullet_beam", nullptr, kBeamOrder);
        r.transform().setLocalScale({3, 4, 1});
        // The sprite is 1 x 3 local units from the player outward; circles
        // every half unit of length (two world units at length scale 4), each
        // 1.5 across in the world, so they meet along the whole beam.
        for (int i = 0; i < 6; ++i) hitCircle(r, 0.375f, {0, 0.25f + 0.5f * static_cast<float>(i)});
        b->m_oneHitPerTouch = true;  // overlapping circles: one hit as an enemy walks in, not one per circle
        r.addComponent<BeamWidthFit>()->width = 1;
        keptByWeapon(*b);
        b->isKnockBack = false;
    });
    // 22: frost aura around the player, hurting what stands in it in ticks.
    Prefab::registerPrefab("Bullet_22", [](SceneObject& r) {
        AreaBullet* b = makeBullet<AreaBullet>(r, "bullet_aura0", "bullet_aura", kAuraOrder);
        r.transform().setLocalScale({1.6f, 1.6f, 1});
        hitCircle(r, 1.45f);
        keptByWeapon(*b);
        b->isKnockBack = false;
    });
    // 23: eight-way stars.
    Prefab::registerPrefab("Bullet_23", [](SceneObject& r) {
        shot(r, "bullet_star", nullptr, 0.32f, 12, 3, "Effect_PopWarm", {0, 0.2f});
        trail(r, *r.getComponent<Bullet>(), "bullet_streak", 3, 0.03f);
    });
    // 24: six-way hex gems.
    // A streak behind it, so the gem-cut shot reads as in flight, not as a gem to pick up.
    Prefab::registerPrefab("Bullet_24", [](SceneObject& r) {
        shot(r, "bullet_hex", nullptr, 0.32f, 13, 3, "Effect_PopCool");
        trail(r, *r.getComponent<Bullet>(), "bullet_streak", 3, 0.03f);
    });
    // 25: zigzag side bolts.
    Prefab::registerPrefab("Bullet_25", [](SceneObject& r) {
        shot(r, "bullet_zigzag", nullptr, 0.28f, 16, 2.5f, "Effect_PopRed");
        r.getComponent<Bullet>()->isKnockBack = false;
    });
    // 26 and 27: arrows along the way the player walks, with a streak behind.
    Prefab::registerPrefab("Bullet_26", [](SceneObject& r) {
        shot(r, "bullet_arrow", nullptr, 0.28f, 22, 2, "Effect_PopWarm", {0, 0.2f});
        trail(r, *r.getComponent<Bullet>(), "bullet_streak", 4, 0.03f);
    });
    Prefab::registerPrefab("Bullet_27", [](SceneObject& r) {
        shot(r, "bullet_arrow_red", nullptr, 0.28f, 20, 2, "Effect_PopWarm", {0, 0.2f});
        trail(r, *r.getComponent<Bullet>(), "bullet_streak_red", 3, 0.03f);
    });

    Prefab::registerPrefab("Effect_PopWarm", [](SceneObject& r) { effect(r, "effect_pop_warm"); });
    Prefab::registerPrefab("Effect_PopCool", [](SceneObject& r) { effect(r, "effect_pop_cool"); });
    Prefab::registerPrefab("Effect_PopRed", [](SceneObject& r) { effect(r, "effect_pop_red"); });
}
}  // namespace

void registerBulletPrefabs() { registerAll(); }

std::vector<const engine::Prefab*> bulletPoolTemplates() {
    const char* names[] = {
        "Bullet_0",  "Bullet_1",        "Bullet_2",       "Bullet_6",       "Bullet_15",     "Bullet_16", "Bullet_19",
        "Bullet_20", "Bullet_22",       "ChestBox",       "Bullet_23",      "Bullet_24",     "Bullet_25", "Bullet_26",
        "Bullet_27", "Bullet_16_Blast", "Effect_PopWarm", "Effect_PopCool", "Effect_PopRed",
    };
    std::vector<const engine::Prefab*> out;
    for (const char* n : names) out.push_back(engine::Prefab::named(n));
    return out;
}

void registerPlaceholderChestBox() {
    if (engine::Prefab::named("ChestBox")->hasBuilder()) return;
    engine::Prefab::registerPrefab("ChestBox", [](engine::SceneObject& r) {
        r.setTag("ChestBox");
        r.setLayer(Layers::Effect);
        auto* sr = r.addComponent<engine::SpriteRenderer>(engine::SpriteLibrary::get("icon_item30"));
        sr->setSortingOrder(kShotOrder);
    });
}

}  // namespace Quillbrook::Mirelight
