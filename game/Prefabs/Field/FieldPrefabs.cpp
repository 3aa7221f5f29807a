#include "Prefabs/Field/FieldPrefabs.h"

#include <string>

#include "Field/GroundMoverScript.h"
#include "Field/GroundMoverScript2.h"
#include "Field/GroundSkirt.h"
#include "Prefabs/Field/FieldDecorations.h"
#include "Prefabs/Layers.h"
#include "Run/DamagePop.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"

namespace Quillbrook::Mirelight {
namespace {
// Field tiles lie below everything else.
constexpr int kGroundOrder = -100;

// A ground tile of a stage, with that stage's animated props on it.
engine::SceneObject* tile(engine::SceneObject& parent, int stage, int index, const char* sprite) {
    auto* t = engine::SceneObject::create("Tile" + std::to_string(index), &parent.transform());
    t->setTag("TileMap");
    t->setLayer(Layers::Ground);
    auto* sr = t->addComponent<engine::SpriteRenderer>(engine::SpriteLibrary::get(sprite));
    sr->setSortingOrder(kGroundOrder);
    addStageProps(*t, stage, index);
    return t;
}

// More tiles where the view reaches past the mover's (an upright phone):
// tiles of the same stage, with props of their own.
void skirt(engine::SceneObject& root, int stage, const char* sprite, std::vector<engine::Transform*> core, int repeat) {
    auto* holder = engine::SceneObject::create("Skirt", &root.transform());
    auto* s = holder->addComponent<GroundSkirt>();
    s->m_core = std::move(core);
    s->m_repeatX = s->m_repeatY = repeat;
    s->m_makeTile = [stage, sprite](engine::Transform* parent, int k) {
        engine::SceneObject* t = tile(*parent->object(), stage, 100 + k, sprite);
        t->setTag("Untagged");
        return &t->transform();
    };
}

void twoByTwo(engine::SceneObject& root, int stage, const char* a, const char* b) {
    auto* mover = root.addComponent<GroundMoverScript>();
    // Checkered seeds: [0,0] and [1,1] one pattern, the others the second.
    const char* sprites[4] = {a, b, b, a};
    for (int i = 0; i < 4; ++i) mover->m_ts[i] = &tile(root, stage, i, sprites[i])->transform();
    skirt(root, stage, a, {mover->m_ts.begin(), mover->m_ts.end()}, 2);
}

void grid(engine::SceneObject& root, int stage, const char* sprite) {
    auto* mover = root.addComponent<GroundMoverScript2>();
    mover->m_width = 3;
    mover->m_height = 3;
    std::vector<engine::Transform*> core;
    for (int i = 0; i < 9; ++i) core.push_back(&tile(root, stage, i, sprite)->transform());
    skirt(root, stage, sprite, core, 3);
}

void damagePop(engine::SceneObject& root) {
    root.setLayer(Layers::Effect);
    auto* pop = root.addComponent<DamagePop>();
    auto set = [](const char* prefix) {
        std::vector<engine::Sprite> s;
        for (int d = 0; d < 10; ++d) s.push_back(engine::SpriteLibrary::get(std::string(prefix) + std::to_string(d)));
        return s;
    };
    pop->m_sprites = set("digitB_");
    pop->m_sprites2 = set("digitA_");
    pop->m_sprites3 = set("digitC_");
    pop->m_sprites4 = set("digitD_");
    pop->t = &root.transform();
    // Units right, hundreds left; digits are 5 pixels wide with a pixel of overlap.
    for (int i = 0; i < 3; ++i) {
        auto* d = engine::SceneObject::create("Digit" + std::to_string(i), &root.transform());
        d->transform().setLocalPosition({0.25f - 0.25f * i, 0, -1});
        auto* sr = d->addComponent<engine::SpriteRenderer>();
        sr->setSortingOrder(50);
        // It holds what its place shows; the pool draws every number's
        // digits in batches, so hundreds of numbers are not hundreds of sprites.
        sr->setEnabled(false);
        pop->m_srs[i] = sr;
    }
}
}  // namespace

void registerFieldPrefabs() {
    engine::Prefab::registerPrefab("Ground0", [](engine::SceneObject& r) {
        twoByTwo(r, 0, "ground_plateau_a", "ground_plateau_b");
    });
    engine::Prefab::registerPrefab("Ground1", [](engine::SceneObject& r) { grid(r, 1, "ground_graveyard"); });
    engine::Prefab::registerPrefab("Ground2", [](engine::SceneObject& r) { grid(r, 2, "ground_machine"); });
    engine::Prefab::registerPrefab("Ground3", [](engine::SceneObject& r) { grid(r, 3, "ground_cells"); });
    engine::Prefab::registerPrefab("DamagePop", damagePop);
}

std::vector<const engine::Prefab*> stageGroundPrefabs() {
    return {engine::Prefab::named("Ground0"), engine::Prefab::named("Ground1"), engine::Prefab::named("Ground2"),
            engine::Prefab::named("Ground3")};
}

}  // namespace Quillbrook::Mirelight
