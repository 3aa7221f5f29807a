// The frame animations at work on the field: every stage's props play, the
// chest box takes its frames from its sprite set and glows, and the burst
// where a boss falls shows for the sweep only.
#include <gtest/gtest.h>

#include <vector>

#include "Core/GameManager.h"
#include "Core/PoolManager.h"
#include "Data/AnimationAssets.h"
#include "Field/AnimationScript.h"
#include "Field/AnimationScript2.h"
#include "Items/ChestBoxScript.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "support/GameRun.h"

using namespace Quillbrook::Mirelight;
using testing_support::GameRun;

namespace {
// Gathers the renderers of props driven by either animation script. The prefix test is needed
// because these scripts also drive other things, such as the chest's glow. An object without a
// renderer adds a null, so callers check each entry before using it.
std::vector<engine::SpriteRenderer*> propRenderers() {
    std::vector<engine::SpriteRenderer*> out;
    for (auto* a : engine::SceneManager::findComponents<AnimationScript>())
        if (a->object()->name().rfind("prop_", 0) == 0)
            out.push_back(a->object()->getComponent<engine::SpriteRenderer>());
    for (auto* a : engine::SceneManager::findComponents<AnimationScript2>())
        if (a->object()->name().rfind("prop_", 0) == 0)
            out.push_back(a->object()->getComponent<engine::SpriteRenderer>());
    return out;
}
}  // namespace

TEST(GameFieldDecorations, EveryStageHasPropsThatChangeFrames) {
    for (int stage = 0; stage < 4; ++stage) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        // Built inside the loop, so one stage's run is torn down before the next begins and no
        // props carry over.
        GameRun run("Stage1", {}, 0, stage);
        testing_support::quietStage(run.gm());
        run.frames(2);
        auto props = propRenderers();
        ASSERT_FALSE(props.empty());
        // Keeps copies of the sprites, as the renderers will have moved on by the time they are
        // compared.
        std::vector<engine::Sprite> before;
        for (auto* sr : props) {
            ASSERT_NE(sr, nullptr);
            EXPECT_TRUE(sr->sprite()) << "every prop shows a frame from its first frame on";
            before.push_back(sr->sprite());
        }
        run.frames(18);  // 0.3 s
        int changed = 0;
        // Counts the props whose sprite differs from the copy. One change is enough to pass, since
        // a slow animation may hold its frame for longer than 0.3 s.
        for (size_t i = 0; i < props.size(); ++i) changed += !(props[i]->sprite() == before[i]);
        EXPECT_GT(changed, 0);
    }
}

TEST(GameFieldDecorations, ChestBoxPlaysItsSpriteSetOverAGlow) {
    GameRun run;
    testing_support::quietStage(run.gm());
    // The chest box is template 9 in the pool, so reordering the templates breaks this lookup.
    engine::SceneObject* chest = run.gm().pool->Get(9);
    ASSERT_NE(chest, nullptr);
    chest->transform().setPosition({8, 0, 0});  // out of the player's reach: it stays
    auto* script = chest->getComponent<ChestBoxScript>();
    ASSERT_NE(script, nullptr);
    const auto* set = AnimationAssets::main().spriteSet("chest");
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(script->m_sprites, set->sprites);
    EXPECT_EQ(script->m_sprites.size(), 6u);
    auto* glow = chest->getComponentInChildren<AnimationScript2>();
    ASSERT_NE(glow, nullptr);
    EXPECT_EQ(glow->m_data, AnimationAssets::main().animation("chest_glow"));
    run.frames(1);
    EXPECT_TRUE(glow->object()->getComponent<engine::SpriteRenderer>()->sprite());
}

TEST(GameFieldDecorations, BossFallBurstShowsAtTheFallUntilTheSweepEnds) {
    GameRun run;
    testing_support::quietStage(run.gm());
    engine::SceneObject* burst = engine::SceneManager::findObject("BossFallEffect");
    ASSERT_NE(burst, nullptr);
    auto* sr = burst->getComponent<engine::SpriteRenderer>();
    run.frames(2);
    EXPECT_FALSE(sr->enabled());

    GameManager& gm = run.gm();
    // The fall is staged by setting the manager's fields, with no boss killed; the burst takes its
    // place from bossDeadPos and its cue from isBossDestroy.
    gm.bossDeadPos = {3, -4, 0};
    gm.isBossDestroy = true;
    run.frames(2);
    EXPECT_TRUE(sr->enabled());
    EXPECT_EQ(burst->transform().position(), (engine::Vec3{3, -4, 0}));
    const engine::Sprite first = sr->sprite();
    EXPECT_TRUE(first);
    // Six frames are 0.1 s at 60 a second, long enough for the burst to leave its first sprite.
    run.frames(6);
    EXPECT_FALSE(sr->sprite() == first) << "the burst plays its frames";

    // isBossDestroy stays true here, so it is isEndGame alone that hides the burst.
    gm.isEndGame = true;
    run.frames(1);
    EXPECT_FALSE(sr->enabled());
}
