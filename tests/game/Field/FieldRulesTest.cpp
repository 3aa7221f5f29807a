/*
 * Checks the field's arithmetic against values worked out by hand: camera size, aiming angle,
 * ground tile positions and text formatting. The static functions are called directly, without a
 * scene. The grid ground gets nine tiles in an empty headless scene, while the test of stacked
 * tiles runs the real stage, because the tiles follow the player from frame to frame.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Core/GameManager.h"
#include "Data/CompositeFormat.h"
#include "Field/GroundMoverScript.h"
#include "Field/GroundMoverScript2.h"
#include "Run/Player.h"
#include "Util2d.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "support/GameRun.h"
#include "support/HeadlessEngine.h"

using namespace Quillbrook::Mirelight;

TEST(GameField, CameraFitKeepsAtLeast32By16Units) {
    // The size is half the view's height: 8, or 16 * h / w where that is larger. 1024x768 gives 16
    // * 0.75 = 12, while 2560x1080 would give 6.75 and stays at 8.
    const struct {
        float w, h, size;
    } cases[] = {{2560, 1080, 8}, {1920, 1080, 9}, {1024, 768, 12}, {2400, 1080, 8}, {1280, 720, 9}, {2160, 1080, 8}};
    for (auto c : cases) EXPECT_NEAR(Util2d::OrthoSizeFor(c.w, c.h), c.size, 1e-4) << c.w << "x" << c.h;
}

TEST(GameField, RotateZPointsTheUpAxisAtTheTarget) {
    EXPECT_NEAR(Util2d::GetRotateZ({0, 0}, {1, 0}), -90, 1e-4);
    EXPECT_NEAR(Util2d::GetRotateZ({0, 0}, {0, 1}), 0, 1e-4);
    EXPECT_NEAR(Util2d::GetRotateZ({0, 0}, {-1, 0}), 90, 1e-4);
    // The angle is measured from the x axis, less 90: down is -90 - 90 = -180, not 180.
    EXPECT_NEAR(Util2d::GetRotateZ({2, 2}, {2, 1}), -180, 1e-4);  // straight down
}

// For x = 30, (30 - 20) / 40 = 0.25 rounds to 0; for y = 50, 0.75 rounds to 1, which is 40. The
// second column and row come out one tile further.
TEST(GameField, TwoByTwoGroundSitsOnTheLatticeAroundThePlayer) {
    // Player at (30, 50): tiles at x 0 and 40, y 40 and 80.
    EXPECT_EQ(GroundMoverScript::tilePosition(30, 50, 0, 0), (engine::Vec2{0, 40}));
    EXPECT_EQ(GroundMoverScript::tilePosition(30, 50, 1, 1), (engine::Vec2{40, 80}));
    // Halves go to the even neighbour: x = 40 gives (40-20)/40 = 0.5 -> 0.
    EXPECT_EQ(GroundMoverScript::tilePosition(40, 20, 0, 0), (engine::Vec2{0, 0}));
    // (120 - 20) / 40 = 2.5 goes to 2 and so to 80; rounding halves up would give 120.
    EXPECT_EQ(GroundMoverScript::tilePosition(120, 20, 0, 0), (engine::Vec2{80, 0}));
}

TEST(GameField, GridGroundMovesItsOriginATileAtATimeAndSwapsEdges) {
    testing_support::HeadlessEngine eng([](engine::Scene&) {});
    auto* root = engine::SceneObject::create("Ground");
    std::vector<engine::Transform*> tiles;
    for (int i = 0; i < 9; ++i) {
        auto* t = engine::SceneObject::create("Tile" + std::to_string(i), &root->transform());
        // Tag and parent must be in place before the mover is added, as its tile list is already
        // filled right after.
        t->setTag("TileMap");
        tiles.push_back(&t->transform());
    }
    auto* mover = root->addComponent<GroundMoverScript2>();
    ASSERT_EQ(mover->m_ts.size(), 9u);
    mover->follow(10, 10);
    EXPECT_EQ(mover->p, (engine::Vec3{0, 0, 0}));
    EXPECT_EQ(tiles[0]->position(), (engine::Vec3{0, 0, 0}));
    mover->follow(-5, 10);
    EXPECT_EQ(mover->p, (engine::Vec3{-40, 0, 0}));
    // Columns 0 and 2 exchanged: tile 2 (was column 2) now stands at the left edge.
    EXPECT_EQ(mover->m_areas[0][0], tiles[2]);
    EXPECT_EQ(tiles[2]->position(), (engine::Vec3{-40, 0, 0}));
    EXPECT_EQ(tiles[0]->position(), (engine::Vec3{40, 0, 0}));
    // From (-40, 0) the origin gets only to (0, 40), so a long jump takes several calls to catch
    // up.
    mover->follow(200, 200);  // far away: one tile per axis per frame
    EXPECT_EQ(mover->p, (engine::Vec3{0, 40, 0}));
}

TEST(GameText, CompositeFormatTakesArgumentsAndDoubledBraces) {
    const struct {
        const char* text;
        std::vector<std::string> args;
        const char* out;
    } cases[] = {
        {"Speed +{1}", {"0", "5"}, "Speed +5"},    {"{0}% faster", {"10"}, "10% faster"},
        {"{{literal}} {0}", {"x"}, "{literal} x"}, {"heal {{}}", {}, "heal {}"},
        {"missing {3}", {"a"}, "missing {3}"},     {"lone { brace", {}, "lone { brace"},
    };
    for (auto& c : cases) EXPECT_EQ(CompositeFormat::format(c.text, c.args), c.out) << c.text;
    EXPECT_EQ(CompositeFormat::shortest(0.1f * 100.0f), "10");
    EXPECT_EQ(CompositeFormat::oneDecimal(2.5f), "2.5");
    // 0.25 is exact in binary, so this pins halves rounding up, not to the even 0.2.
    EXPECT_EQ(CompositeFormat::oneDecimal(0.25f), "0.3");
    EXPECT_EQ(CompositeFormat::oneDecimal(3.0f), "3.0");
}

// Standing on a tile edge (the start of a run) puts tiles on one spot: only
// the one drawn last there shows its picture, so the ground fills the screen
// once; a step away every tile shows again.
TEST(GameField, TilesUnderAnotherOnTheSameSpotAreNotDrawn) {
    testing_support::GameRun run("Stage1");
    auto* mover = engine::SceneManager::findComponent<GroundMoverScript>(true);
    ASSERT_NE(mover, nullptr);
    auto shown = [&] {
        std::vector<bool> on;
        for (engine::Transform* t : mover->m_ts)
            on.push_back(t->object()->getComponent<engine::SpriteRenderer>()->enabled());
        return on;
    };
    auto* player = GameManager::instance->player;
    // At 0 the two columns work out at -0.5 and 0.5, which both round to the even 0, and so do the
    // rows: all four tiles share one spot.
    player->transform().setPosition({0, 0, 0});
    run.frames(1);
    EXPECT_EQ(mover->m_ts[0]->position(), mover->m_ts[3]->position());
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false, true}));
    player->transform().setPosition({30, 50, 0});
    run.frames(1);
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, true, true}));
    player->transform().setPosition({0, 50, 0});  // on a column edge: the columns stack
    run.frames(1);
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, true, true}));
}
