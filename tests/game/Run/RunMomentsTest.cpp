// The moments of a run's end keep out of each other's way: the unlock
// notice waits for the boss's introduction, the introduction's bands leave
// the display's corners readable, the time's box goes with the time, and an
// arrow at the screen's edge points at a boss off screen.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Core/AchiveManager.h"
#include "Core/GameManager.h"
#include "Core/PoolManager.h"
#include "Core/SaveKeys.h"
#include "Field/Enemy.h"
#include "Run/BossArrow.h"
#include "Run/BossEffectScript.h"
#include "Run/GameUI.h"
#include "Run/Player.h"
#include "Spawner/SpawnerBase.h"
#include "engine/core/Report.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFrame.h"
#include "engine/ui/UIMask.h"
#include "support/GameRun.h"

using namespace Quillbrook::Mirelight;
using testing_support::GameRun;

namespace {
bool overlaps(const engine::RectF& a, const engine::RectF& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

engine::RectF screenRectOf(const char* name) {
    engine::SceneObject* o = engine::SceneManager::findObject(name);
    auto* r = o ? o->getComponent<engine::RectTransform>() : nullptr;
    return r ? r->screenRect() : engine::RectF{};
}

// Runs to the stage time of a run whose spawner and weapons hold still.
void toTheBoss(GameRun& run) {
    GameManager& gm = run.gm();
    testing_support::quietStage(gm);
    gm.maxGameTime = 1;
    for (int f = 0; f < 120 && !gm.isBossMode; ++f) run.frames(1);
    ASSERT_TRUE(gm.isBossMode);
}
}  // namespace

TEST(RunMoments, TheUnlockNoticeWaitsForTheBossIntroductionToEnd) {
    GameRun run("Stage1", {}, 0, 0);
    auto* manager = engine::SceneManager::findComponent<AchiveManager>();
    ASSERT_TRUE(manager && manager->uiNotice);
    ASSERT_EQ(engine::SettingsStore::global().getInt(SaveKeys::UnlockBean), 0);
    toTheBoss(run);
    BossEffectScript* cutIn = run.gm().m_bossEffect;
    int64_t cutInEnd = -1;
    for (int f = 0; f < 400 && cutInEnd < 0; ++f) {
        EXPECT_FALSE(manager->uiNotice->activeSelf()) << "the notice covered the cut-in at t " << cutIn->m_elapsedTime;
        run.frames(1);
        if (cutIn->m_isEnd) cutInEnd = engine::Time::frameCount();
    }
    ASSERT_GE(cutInEnd, 0);
    EXPECT_EQ(engine::SettingsStore::global().getInt(SaveKeys::UnlockBean), 1) << "earned when the time came";
    run.frames(2);
    EXPECT_TRUE(manager->uiNotice->activeSelf()) << "shown once the cut-in has ended";
    const auto& notices = engine::Report::section("achievements")["notices"];
    ASSERT_FALSE(notices.empty());
    EXPECT_GE(notices.back()["shownFrame"].get<int64_t>(), cutInEnd);
}

TEST(RunMoments, TheCutInsBandsLeaveTheDisplaysCornersAndTheTimesBoxGoesWithTheTime) {
    for (engine::Vec2i window : {engine::Vec2i{1280, 720}, engine::Vec2i{915, 412}, engine::Vec2i{412, 915}}) {
        engine::LaunchOptions o;
        o.window = window;
        GameRun run("Stage1", o, 0, 0);
        GameUI* ui = run.gm().m_gameUI;
        ASSERT_TRUE(ui && ui->m_timePlate);
        EXPECT_TRUE(ui->m_timePlate->activeSelf());
        toTheBoss(run);
        run.frames(100);  // the strips sweep, the frame has opened
        BossEffectScript* cutIn = run.gm().m_bossEffect;
        ASSERT_TRUE(cutIn->m_isBegin);
        EXPECT_FALSE(ui->m_timePlate->activeSelf()) << "an empty time box stayed";

        // What the cut-in draws is clipped to its column; no corner of the
        // display lies in it.
        engine::SceneObject* column = cutIn->m_maskT->object()->transform().parent()->object();
        ASSERT_NE(column->getComponent<engine::UIMask>(), nullptr);
        const engine::RectF clip = column->getComponent<engine::RectTransform>()->screenRect();
        for (const char* corner : {"MenuButton", "InfoPlate", "ItemGrid", "Coin", "MoneyText"})
            EXPECT_FALSE(overlaps(clip, screenRectOf(corner))) << corner << " at " << window.x << "x" << window.y;
        // The boss's window fits in the column whole.
        const engine::RectF frame = cutIn->m_maskT->screenRect();
        EXPECT_GE(frame.x, clip.x - 1);
        EXPECT_LE(frame.x + frame.w, clip.x + clip.w + 1);
    }
}

TEST(RunMoments, TheArrowSitsOnTheEdgeTowardATargetOffScreen) {
    const engine::Vec2 half{480, 270};
    const struct {
        engine::Vec2 p;
        bool shown;
        engine::Vec2 at;
        float rotation;
    } cases[] = {
        {{100, 50}, false, {}, 0},                     // on screen
        {{480, 270}, false, {}, 0},                    // on the very corner still counts as seen
        {{2000, 0}, true, {440, 0}, -90},              // right: on the right edge, tip to the right
        {{0, -900}, true, {0, -230}, 180},             // below
        {{0, 900}, true, {0, 178}, 0},                 // above: under the boss bar
        {{-960, 270}, true, {-440, 123.75f}, 74.29f},  // left and a little up, along the line from the centre
    };
    for (const auto& c : cases) {
        auto got = BossArrow::Place(c.p, half, 40, 92);
        ASSERT_EQ(got.has_value(), c.shown) << c.p.x << "," << c.p.y;
        if (!got) continue;
        EXPECT_NEAR(got->at.x, c.at.x, 0.01f) << c.p.x << "," << c.p.y;
        EXPECT_NEAR(got->at.y, c.at.y, 0.01f) << c.p.x << "," << c.p.y;
        EXPECT_NEAR(std::remainder(got->rotation - c.rotation, 360.0f), 0, 0.05f) << c.p.x << "," << c.p.y;
    }
}

TEST(RunMoments, TheArrowShowsWhileTheBossIsOffScreenAndGoesWhenItComesInSight) {
    GameRun run("Stage1", {}, 0, 0);
    GameManager& gm = run.gm();
    testing_support::quietStage(gm);
    auto* arrow = engine::SceneManager::findComponent<BossArrow>();
    ASSERT_TRUE(arrow && arrow->m_arrow);
    run.frames(1);
    EXPECT_FALSE(arrow->m_arrow->object()->activeSelf()) << "no boss, no arrow";
    // A slow walker stands in for a boss that keeps its distance.
    Enemy* boss = gm.pool->GetEnemy();
    const engine::Vec3 p = gm.player->transform().position();
    boss->Place({p.x + 19, p.y, 0});  // beyond the right edge (16 units from the middle)
    boss->Init(0);
    gm.m_boss = boss;
    run.frames(1);
    ASSERT_TRUE(arrow->m_arrow->object()->activeSelf());
    EXPECT_NEAR(std::remainder(arrow->m_arrow->transform().rotation() + 90.0f, 360.0f), 0, 3.0f)
        << "points right, toward the boss";
    boss->Place({p.x + 2, p.y + 1, 0});
    run.frames(1);
    EXPECT_FALSE(arrow->m_arrow->object()->activeSelf()) << "the boss is in sight";
    boss->Dead();
    boss->Place({p.x + 19, p.y, 0});
    run.frames(1);
    EXPECT_FALSE(arrow->m_arrow->object()->activeSelf()) << "a fallen boss is no target";
}
