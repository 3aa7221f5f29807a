// The field reads at a glance: every actor a stage puts on its ground (its
// enemies, the gems, the chest box and every character) stands out from that
// ground by at least 3:1, measured as the contrast of the sprite's body (the
// median colour of its fill, inside the outline) against the ground's median
// colour, by WCAG 2's relative luminance and contrast ratio. A dark outline
// alone does not make a figure readable on a phone: the fill must stand out.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "Core/GameManager.h"
#include "Core/PoolManager.h"
#include "Data/CharaData.h"
#include "Data/EnemyData.h"
#include "Field/Enemy.h"
#include "Run/Player.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "support/GameRun.h"

using namespace Quillbrook::Mirelight;
using testing_support::GameRun;

namespace {

struct Rgb {
    double r, g, b;
};

double linear(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }
double luminance(Rgb c) { return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b); }
double contrast(Rgb a, Rgb b) {
    double la = luminance(a), lb = luminance(b);
    if (la < lb) std::swap(la, lb);
    return (la + 0.05) / (lb + 0.05);
}

// Every actor's drawn outline (art direction: a dark outline on everything).
constexpr engine::Rgba kOutline{0x1a, 0x10, 0x26, 255};

// The pixels of a sprite that are mostly opaque; with `bodyOnly`, its fill:
// those inside its silhouette (every neighbour opaque too) that are not the
// outline colour. A rim around the figure (the characters' light one) is
// left out with the edge.
std::vector<Rgb> opaquePixels(const engine::Sprite& s, bool bodyOnly = false) {
    std::vector<Rgb> out;
    if (!s) return out;
    const engine::Image& img = s.texture->image();
    auto solid = [&](int x, int y) {
        return x >= s.rect.x && y >= s.rect.y && x < s.rect.x + s.rect.w && y < s.rect.y + s.rect.h &&
               img.at(x, y).a >= 128;
    };
    for (int y = s.rect.y; y < s.rect.y + s.rect.h; ++y)
        for (int x = s.rect.x; x < s.rect.x + s.rect.w; ++x) {
            if (!solid(x, y)) continue;
            if (bodyOnly && !(solid(x - 1, y) && solid(x + 1, y) && solid(x, y - 1) && solid(x, y + 1))) continue;
            engine::Rgba p = img.at(x, y);
            if (bodyOnly && p.r == kOutline.r && p.g == kOutline.g && p.b == kOutline.b) continue;
            out.push_back({p.r / 255.0, p.g / 255.0, p.b / 255.0});
        }
    if (bodyOnly && out.size() < 4) return opaquePixels(s, false);
    return out;
}

Rgb median(std::vector<Rgb> px) {
    auto mid = [&](double Rgb::*ch) {
        std::vector<double> v;
        v.reserve(px.size());
        for (const Rgb& p : px) v.push_back(p.*ch);
        std::nth_element(v.begin(), v.begin() + static_cast<long>(v.size() / 2), v.end());
        return v[v.size() / 2];
    };
    return {mid(&Rgb::r), mid(&Rgb::g), mid(&Rgb::b)};
}

// What each stage puts on its ground: its tiles, and the enemy kinds its
// spawner and its boss bring (waves, groups, middle boss, boss, the boss's
// shots or cages, the extras).
struct Stage {
    std::vector<const char*> grounds;
    std::vector<int> kinds;
};
const std::array<Stage, 4> kStages = {{
    {{"ground_plateau_a", "ground_plateau_b"}, {0, 1, 2, 3, 4, 5, 6, 10}},
    {{"ground_graveyard"}, {16, 17, 18, 19, 21, 22, 23, 24, 30}},
    {{"ground_machine"}, {31, 32, 33, 34, 41, 42, 43, 44, 45}},
    {{"ground_cells"}, {46, 47, 48, 50, 52, 57, 58, 59, 60}},
}};

struct Failure {
    std::string what;
    double ratio;
};

}  // namespace

TEST(FieldContrast, EveryActorStandsOutFromItsStagesGroundByThreeToOne) {
    GameRun run("TestEmpty");
    const EnemyDataList& enemies = EnemyDataList::main();
    const CharaDataList& charas = CharaDataList::main();
    std::vector<Failure> failures;
    double worst = 100;
    for (size_t s = 0; s < kStages.size(); ++s) {
        for (const char* groundName : kStages[s].grounds) {
            engine::Sprite ground = engine::SpriteLibrary::find(groundName);
            ASSERT_TRUE(ground) << groundName;
            const Rgb g = median(opaquePixels(ground));
            auto check = [&](const std::string& what, const engine::Sprite& sprite) {
                const std::vector<Rgb> px = opaquePixels(sprite, true);
                ASSERT_FALSE(px.empty()) << what;
                const Rgb body = median(px);
                const double ratio = contrast(body, g);
                worst = std::min(worst, ratio);
                if (ratio < 3.0) failures.push_back({"stage " + std::to_string(s + 1) + " " + what, ratio});
            };
            for (int kind : kStages[s].kinds) {
                ASSERT_LT(kind, static_cast<int>(enemies.List.size()));
                std::set<std::string> seen;
                for (const engine::Sprite& f : enemies.List[kind].sprites)
                    if (seen.insert(std::string(f.name)).second)
                        check("enemy " + std::to_string(kind) + " (" + std::string(f.name) + ")", f);
            }
            for (const char* pickup : {"gem_small", "gem_large", "chest_0", "chest_3"})
                check(pickup, engine::SpriteLibrary::find(pickup));
            for (const CharaData& c : charas.List)
                for (const engine::Sprite& f : c.sprites) check(std::string(f.name), f);
        }
    }
    for (const Failure& f : failures) ADD_FAILURE() << f.what << ": " << f.ratio << ":1";
    std::printf("lowest contrast on the field: %.2f:1\n", worst);
}

// The player is drawn over everything its weapons and the enemies put on
// the field (shots, blades, beams, auras, bursts, trails), with a light rim
// round its figure.
TEST(FieldContrast, ThePlayersFigureIsDrawnOverEveryProjectileEffectAndEnemy) {
    GameRun run("Stage1");
    GameManager& gm = run.gm();
    auto* body = gm.player->object()->getComponent<engine::SpriteRenderer>();
    ASSERT_NE(body, nullptr);
    const int player = body->sortingOrder();
    for (size_t i = 0; i < gm.pool->templates.size(); ++i) {
        engine::SceneObject* o = gm.pool->Get(static_cast<int>(i));
        ASSERT_NE(o, nullptr) << i;
        for (auto* sr : o->getComponentsInChildren<engine::SpriteRenderer>(true))
            EXPECT_LT(sr->sortingOrder(), player) << gm.pool->templates[i]->name() << " " << sr->object()->name();
    }
    Enemy* e = gm.pool->GetEnemy();
    e->Place({3, 0, 0});
    e->Init(0);
    EXPECT_LT(e->spriter->sortingOrder(), player);
    if (auto* burst = engine::SceneManager::findObject("BossFallEffect")) {
        EXPECT_LT(burst->getComponent<engine::SpriteRenderer>()->sortingOrder(), player);
    }

    // The figure's frames wear a rim lighter than any stage's ground.
    for (const CharaData& c : CharaDataList::main().List)
        for (const engine::Sprite& f : c.sprites) {
            const engine::Image& img = f.texture->image();
            int rim = 0, light = 0;
            for (int y = f.rect.y; y < f.rect.y + f.rect.h; ++y)
                for (int x = f.rect.x; x < f.rect.x + f.rect.w; ++x) {
                    const engine::Rgba p = img.at(x, y);
                    const bool edge = x == f.rect.x || x == f.rect.x + f.rect.w - 1 || y == f.rect.y ||
                                      y == f.rect.y + f.rect.h - 1 || img.at(x - 1, y).a < 128 ||
                                      img.at(x + 1, y).a < 128 || img.at(x, y - 1).a < 128 || img.at(x, y + 1).a < 128;
                    if (p.a < 128 || !edge) continue;
                    ++rim;
                    if (luminance({p.r / 255.0, p.g / 255.0, p.b / 255.0}) > 0.6) ++light;
                }
            EXPECT_GT(rim, 0) << f.name;
            EXPECT_GE(light * 10, rim * 9) << f.name << ": the figure's edge is its light rim";
        }
}
