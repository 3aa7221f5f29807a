#include "Prefabs/Field/FieldDecorations.h"

#include <array>
#include <cstdint>

#include "Data/AnimationAssets.h"
#include "Field/AnimationScript.h"
#include "Field/AnimationScript2.h"
#include "Field/BossFallEffect.h"
#include "Prefabs/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"

namespace Quillbrook::Mirelight {
namespace {

// Above the ground tiles (-100), under everything that moves on the field.
constexpr int kPropOrder = -50;
constexpr int kChestGlowOrder = -40;
constexpr int kBurstOrder = 3;  // with the hit effects: over the crowd, under the player

constexpr float kTileSize = 40;
// One prop in each cell of a 3 x 3 split of the tile, nudged inside its cell:
// spread out, a few on screen at a time, and no two tiles alike.
constexpr int kColumns = 3, kRows = 3;

// The two animated props of each stage, in StageId order; the first is the
// more common one.
constexpr std::array<std::array<const char*, 2>, 4> kStageProps = {{
    {"prop_tuft", "prop_bloom"},
    {"prop_candle", "prop_wisp"},
    {"prop_console", "prop_fan"},
    {"prop_pod", "prop_tank"},
}};

uint32_t mix(uint32_t h) {
    h ^= h >> 16;
    h *= 0x7feb352du;
    h ^= h >> 15;
    h *= 0x846ca68bu;
    h ^= h >> 16;
    return h;
}

// A fraction in [0, 1) drawn from the hash.
float unit(uint32_t h) { return static_cast<float>(h >> 8) / static_cast<float>(1u << 24); }

// Starts the animation at some frame of its cycle, so props of one kind do
// not blink in step.
void offsetPhase(engine::SceneObject& o, uint32_t h) {
    if (auto* a = o.getComponent<AnimationScript>(); a && !a->m_list.empty()) {
        a->m_index = static_cast<int>(h % a->m_list.size());
        a->m_elapsedTime = unit(mix(h)) * a->m_list[static_cast<size_t>(a->m_index)].time;
    } else if (auto* b = o.getComponent<AnimationScript2>(); b && b->m_data && !b->m_data->list.empty()) {
        b->m_index = static_cast<int>(h % b->m_data->list.size());
        b->m_elapsedTime = unit(mix(h)) * AnimationScript2::kFrameTime;
    }
}

}  // namespace

bool attachAnimation(engine::SceneObject& object, const std::string& name) {
    const AnimationAssets& assets = AnimationAssets::main();
    if (const auto* frames = assets.frameList(name)) {
        object.addComponent<AnimationScript>()->m_list = *frames;
    } else if (const AnimationData* data = assets.animation(name)) {
        object.addComponent<AnimationScript2>()->m_data = data;
    } else {
        engine::Log::error("no animation named " + name);
        return false;
    }
    return true;
}

std::vector<engine::Sprite> spriteSetFrames(const std::string& name) {
    if (const MultipleSpriteData* set = AnimationAssets::main().spriteSet(name)) return set->sprites;
    engine::Log::error("no sprite set named " + name);
    return {};
}

void addStageProps(engine::SceneObject& tile, int stage, int tileIndex) {
    if (stage < 0 || stage >= static_cast<int>(kStageProps.size())) return;
    const float cellW = kTileSize / kColumns, cellH = kTileSize / kRows;
    for (int k = 0; k < kColumns * kRows; ++k) {
        const uint32_t h = mix(static_cast<uint32_t>(stage * 7919 + tileIndex * 104729 + k * 15485863 + 1));
        const char* kind = kStageProps[static_cast<size_t>(stage)][(h & 3u) == 0 ? 1 : 0];
        auto* o = engine::SceneObject::create(kind, &tile.transform());
        o->setLayer(Layers::Ground);
        const float x = -kTileSize / 2 + cellW * (static_cast<float>(k % kColumns) + 0.15f + 0.7f * unit(mix(h + 1)));
        const float y = -kTileSize / 2 + cellH * (static_cast<float>(k / kColumns) + 0.15f + 0.7f * unit(mix(h + 2)));
        o->transform().setLocalPosition({x, y, 0});
        o->addComponent<engine::SpriteRenderer>()->setSortingOrder(kPropOrder);
        if (attachAnimation(*o, kind)) offsetPhase(*o, mix(h + 3));
    }
}

void addChestGlow(engine::SceneObject& chest) {
    auto* o = engine::SceneObject::create("Glow", &chest.transform());
    o->setLayer(chest.layer());
    // Centred under the chest's feet.
    o->transform().setLocalPosition({0, 0.15f, 0});
    o->addComponent<engine::SpriteRenderer>()->setSortingOrder(kChestGlowOrder);
    attachAnimation(*o, "chest_glow");
}

void addBossFallEffect() {
    auto* o = engine::SceneObject::create("BossFallEffect");
    o->setLayer(Layers::Effect);
    o->transform().setLocalScale({3, 3, 1});
    o->addComponent<engine::SpriteRenderer>()->setSortingOrder(kBurstOrder);
    attachAnimation(*o, "effect_boss_burst");
    o->addComponent<BossFallEffect>();
}

}  // namespace Quillbrook::Mirelight
