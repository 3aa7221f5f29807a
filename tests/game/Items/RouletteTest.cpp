/*
 * Tests the chest roulette, first its angle and layout functions alone, then the whole flow in a
 * real game run. Touching a chest starts a wheel with one to five cursors and makes the run wait;
 * a confirm stops the wheel, each cursor takes the item of the segment it points at, and a further
 * confirm closes it. The same angles decide both the drawing and the pick, so several tests
 * compare the two. Only one roulette can be open at a time, which is why some tests reset its end
 * flag and the wait by hand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "Core/GameManager.h"
#include "Core/PoolManager.h"
#include "Data/ItemData.h"
#include "Input/InputEx.h"
#include "Items/ChestBoxScript.h"
#include "Items/RewardItemScript.h"
#include "Items/RouletteScript.h"
#include "Run/Player.h"
#include "engine/core/Prefab.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RadialFill.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "support/GameRun.h"

using namespace Quillbrook::Mirelight;
using testing_support::GameRun;

namespace {
// A bare wheel of n equal segments. Despite its name, beginAngle is filled with the angle where
// the segment ends: for n = 4 they are 90, 180, 270 and 360.
std::vector<RouletteScript::RouletteNode> wheel(int n) {
    std::vector<RouletteScript::RouletteNode> nodes(n);
    for (int i = 0; i < n; ++i) nodes[i].beginAngle = (i + 1) * 360.0f / n;
    return nodes;
}
float screenAngle(engine::Vec2 from, engine::Vec2 to) {
    // Clockwise from the top, on the window (y down).
    float a = std::atan2(to.x - from.x, -(to.y - from.y)) * 180.0f / 3.14159265f;
    return a < 0 ? a + 360 : a;
}
}  // namespace

// The angle looked up is b = (wheel angle + cursor angle + 180) mod 360. A segment holds the
// angles above the previous one's end up to and including its own end, so 180 belongs to segment 1
// and 0 falls to none. For 90 and 144, 414 wraps to 54, inside the first 72 degrees.
TEST(GameRoulette, SegmentPickWithItsHalfTurnOffset) {
    const struct {
        float angle;
        int cursor, segments, expected;
    } cases[] = {
        {10, 0, 4, 2},     // b = 190
        {0, 0, 4, 1},      // b = 180 falls at the end of segment 1
        {180, 0, 4, 3},    // b = 0: no segment holds it, the last one is used
        {90, 144, 5, 0},   // b = 54 with 72-degree segments
        {100, 216, 8, 3},  // b = 136
    };
    for (auto c : cases)
        EXPECT_EQ(RouletteScript::PickSegment(c.angle, c.cursor, wheel(c.segments), c.segments), c.expected)
            << c.angle << " " << c.cursor;
}

// The second argument is a place in the layout, not a cursor number. With three panels place 0 is
// alone in one row and the others share the second; with five, places 2 and 4 are the ends of a
// wider row.
TEST(GameRoulette, RewardPanelPositionsByCursorCount) {
    EXPECT_EQ(RouletteScript::RewardPosition(1, 0), (engine::Vec2{0, 0}));
    EXPECT_EQ(RouletteScript::RewardPosition(2, 1), (engine::Vec2{60, 0}));
    EXPECT_EQ(RouletteScript::RewardPosition(3, 0), (engine::Vec2{0, 30}));
    EXPECT_EQ(RouletteScript::RewardPosition(3, 2), (engine::Vec2{60, -30}));
    EXPECT_EQ(RouletteScript::RewardPosition(4, 2), (engine::Vec2{-60, -30}));
    EXPECT_EQ(RouletteScript::RewardPosition(5, 2), (engine::Vec2{-90, -30}));
    EXPECT_EQ(RouletteScript::RewardPosition(5, 4), (engine::Vec2{90, -30}));
}

// Each reward panel pops up on the side of the cursor that won it, for every
// cursor count, with the cursors the stage's wheel uses.
TEST(GameRoulette, EachRewardPanelSitsOnItsCursorsSide) {
    GameRun run;
    RouletteScript& r = *run.gm().m_roullete;
    for (int n = 1; n <= 5; ++n) {
        // The cursor angles depend on the count, so the count must be set before they are read.
        r.SetCursorNum(n);
        std::vector<int> angles;
        for (int k = 0; k < n; ++k) angles.push_back(r.CursorList[k].angle);
        std::vector<int> slots = RouletteScript::RewardSlots(angles);
        ASSERT_EQ(slots.size(), static_cast<size_t>(n));
        std::set<int> used(slots.begin(), slots.end());
        // The set keeps each place once, so n entries mean that no two panels share one.
        EXPECT_EQ(used.size(), static_cast<size_t>(n)) << "one place per panel";
        for (int k = 0; k < n; ++k) {
            engine::Vec2 panel = RouletteScript::RewardPosition(n, slots[k]);
            engine::Vec2 cursor = r.CursorList[k].t->anchoredPosition();
            // A single panel sits at the centre, where the product below would be 0 whatever the
            // cursor's direction.
            if (n == 1) {
                EXPECT_EQ(panel, (engine::Vec2{0, 0}));
                continue;
            }
            // A positive dot product means the panel and its cursor lie less than 90 degrees apart
            // as seen from the centre, which is what "on its side" means here.
            EXPECT_GT(panel.x * cursor.x + panel.y * cursor.y, 0)
                << n << " cursors: panel of cursor " << k << " (at " << cursor.x << ", " << cursor.y << ") placed at "
                << panel.x << ", " << panel.y;
        }
    }
}

TEST(GameRoulette, ChestCursorsComeFromLuckAndStopAtFive) {
    GameRun run;
    GameManager& gm = run.gm();
    gm.status.lukcy = 1;
    std::set<int> counts;
    for (int i = 0; i < 40; ++i) {
        // Marks the previous roulette as finished and ends its wait without playing it through;
        // otherwise the next chest would stay closed.
        gm.m_roullete->m_isEnd = true;
        gm.isWait = false;
        auto* chest = gm.pool->Get(9);
        ASSERT_NE(chest, nullptr);
        ASSERT_NE(chest->getComponent<ChestBoxScript>(), nullptr) << "the pool's kind 9 is the chest box";
        // Put on the player, the chest is touched in the very next frame.
        chest->transform().setPosition(gm.player->transform().position());
        run.frames(1);
        EXPECT_FALSE(chest->activeSelf());
        counts.insert(gm.m_roullete->m_cursorNum);
        gm.m_roullete->object()->setActive(false);
    }
    // With a luck of 1 both one and two cursors come up over 40 chests, and nothing else does.
    EXPECT_EQ(counts, (std::set<int>{1, 2}));
    gm.m_roullete->m_isEnd = true;
    gm.isWait = false;
    run.frames(2);
    gm.m_roullete->SetCursorNum(9);
    EXPECT_EQ(gm.m_roullete->m_cursorNum, 5);
}

TEST(GameRoulette, FourOffersLayOutQuarterSegments) {
    GameRun run;
    GameManager& gm = run.gm();
    RouletteScript& r = *gm.m_roullete;
    std::vector<LevelUpItemData*> offers;
    for (int id : {0, 2, 4, 6}) offers.push_back(&gm.levelUpItems[id]);
    r.SetCursorNum(1);
    r.StartMove(offers);
    ASSERT_GE(r.List.size(), 4u);
    // Each of four segments fills a quarter of the circle. A wedge is turned to where the one
    // before it ends, so the second starts at 90 degrees.
    EXPECT_FLOAT_EQ(r.List[0].image->fillAmount(), 0.25f);
    EXPECT_FLOAT_EQ(r.List[0].beginAngle, 90.0f);
    EXPECT_FLOAT_EQ(r.List[1].image->transform().localRotation(), 90.0f);
    EXPECT_FLOAT_EQ(r.List[0].iconImage->transform().localRotation(), 315.0f - 180.0f);
    engine::Vec2 icon = r.List[0].iconImage->rectTransform()->anchoredPosition();
    // The icon sits 32 units from the centre, in the direction 315 degrees, which is half a
    // segment (45) short of a full turn. Both coordinates come to about -22.6.
    EXPECT_NEAR(icon.x, 32 * std::sin(315 * 3.14159265f / 180), 1e-3f);
    EXPECT_NEAR(icon.y, -32 * std::cos(315 * 3.14159265f / 180), 1e-3f);
    EXPECT_EQ(r.List[3].iconImage->sprite(), gm.levelUpItems[6].itemData->itemIcon);
}

// The drawn wheel agrees with the pick: the wedge a cursor points at on the
// screen is the segment whose item it takes.
TEST(GameRoulette, EachCursorPointsAtTheSegmentItTakes) {
    GameRun run;
    GameManager& gm = run.gm();
    RouletteScript& r = *gm.m_roullete;
    for (int n : {3, 5, 8}) {
        std::vector<LevelUpItemData*> offers;
        for (int i = 0; i < n; ++i) offers.push_back(&gm.levelUpItems[i]);
        r.SetCursorNum(5);
        r.StartMove(offers);
        for (float angle : {0.0f, 37.0f, 200.0f, 311.0f}) {
            r.m_angle = angle;
            // The pick reads the angle and the drawing reads the rotation of the base, so both are
            // set here; no frame runs in between that could turn the wheel further.
            r.m_base->setLocalRotation(angle);
            for (int k = 0; k < 5; ++k) {
                const auto& cursor = r.CursorList[k];
                int picked = RouletteScript::PickSegment(angle, cursor.angle, r.List, n);
                const engine::UIFrame f = r.List[picked].image->rectTransform()->frame();
                engine::Vec2 centre = f.screenPoint({0, 0});
                engine::Vec2 tip = cursor.t->frame().screenPoint({0, 0});
                std::vector<engine::Vec2> fan;
                // The outline comes in fractions of the image's rectangle. Its second and last
                // points are the outer ends of the wedge's two edges, which the helper below maps
                // to the screen.
                engine::RadialFill::outline(r.List[picked].image->fillAmount(), r.List[picked].image->fillOrigin(),
                                            r.List[picked].image->fillClockwise(), fan);
                // Where the wedge's two edges point on the screen.
                auto edge = [&](engine::Vec2 uv) {
                    engine::Vec2 local{f.rect.min.x + uv.x * f.rect.size().x, f.rect.min.y + uv.y * f.rect.size().y};
                    return screenAngle(centre, f.screenPoint(local));
                };
                float a = edge(fan[1]), b = edge(fan.back());
                float span = std::fmod(b - a + 360.0f, 360.0f);
                // The edges may come in either order. With three segments the clockwise span is
                // 120 degrees in the right order and 240 in the wrong one, and then they are
                // swapped so that a is the first edge going clockwise.
                if (std::fabs(span - 360.0f / n) > 1) std::swap(a, b);  // drawn the other way round
                // How far clockwise the cursor lies past the first edge. It is inside the wedge
                // when this is at most one segment's width; half a degree is allowed for rounding.
                float into = std::fmod(screenAngle(centre, tip) - a + 360.0f, 360.0f);
                EXPECT_LE(into, 360.0f / n + 0.5f) << n << " segments, wheel at " << angle << ", cursor " << k;
            }
        }
        r.object()->setActive(false);
    }
}

TEST(GameRoulette, StopPressThenANewPressCloses) {
    GameRun run;
    GameManager& gm = run.gm();
    RouletteScript& r = *gm.m_roullete;
    InputEx::ResetForTests();
    ASSERT_TRUE(gm.GoChestBoxMode(3));
    EXPECT_TRUE(gm.isWait);
    EXPECT_FALSE(gm.GoChestBoxMode(2)) << "one roulette at a time";
    run.frames(10);
    float angle = r.m_angle;
    run.frames(1);
    EXPECT_NE(r.m_angle, angle) << "spinning";
    // Offers whose take shows: items not taken yet that are no one-shot heal.
    std::vector<LevelUpItemData*> offers;
    // Three cursors may land on one segment and take its item three times, which needs a level 2
    // and so at least three table entries. Items already owned are left out because the checks
    // below count levels from a first pick.
    for (auto& e : gm.levelUpItems)
        if (offers.size() < r.m_itemDatum.size() && e.itemData->itemType != ItemData::ItemType::Heal && !e.isOpen &&
            e.itemData->damages.size() >= 3)
            offers.push_back(&e);
    ASSERT_EQ(offers.size(), r.m_itemDatum.size());
    // Replaces the offers while the wheel turns. The number must stay the same, because the
    // segments are already laid out and a pick is an index into this list.
    r.m_itemDatum = offers;
    InputEx::SetEnter();
    run.frames(1);
    // Read after the frame of the press, so any later turning would show as a difference.
    angle = r.m_angle;
    EXPECT_EQ(r.phase, "stopping");
    // One second is enough for the reward panels to grow to full size and for the wheel to start
    // waiting for the closing press.
    run.frames(60);
    EXPECT_EQ(r.m_angle, angle) << "it stopped in the frame of the press";
    EXPECT_EQ(r.phase, "waitClose") << "the stop press did not close it";
    ASSERT_EQ(r.picked.size(), 3u);
    ASSERT_GE(r.m_rewardWindowList.size(), 3u);
    const std::vector<int> slots =
        RouletteScript::RewardSlots({r.CursorList[0].angle, r.CursorList[1].angle, r.CursorList[2].angle});
    for (int k = 0; k < 3; ++k) {
        auto* panel = r.m_rewardWindowList[k];
        EXPECT_TRUE(panel->object()->activeSelf());
        EXPECT_GE(panel->transform().localScale().x, 0.99f);
        EXPECT_EQ(panel->object()->getComponent<engine::RectTransform>()->anchoredPosition(),
                  RouletteScript::RewardPosition(3, slots[k]));
        EXPECT_EQ(panel->m_itemNameText->text(), r.m_itemDatum[r.picked[k]]->itemData->GetItemName());
    }
    // Every cursor took its segment's item: once per cursor on it.
    for (size_t i = 0; i < offers.size(); ++i) {
        int takes = static_cast<int>(std::count(r.picked.begin(), r.picked.end(), static_cast<int>(i)));
        EXPECT_EQ(offers[i]->isOpen, takes > 0) << "segment " << i;
        // The first take only opens the item at level 0, so two takes leave level 1 and three
        // leave level 2. Items no cursor chose stay at 0 and unopened.
        EXPECT_EQ(offers[i]->level, std::max(takes - 1, 0)) << "segment " << i;
    }
    EXPECT_TRUE(gm.isWait);
    InputEx::SetEnter();
    run.frames(2);
    EXPECT_TRUE(r.IsEnd());
    EXPECT_FALSE(r.object()->activeSelf());
    EXPECT_FALSE(gm.isWait);
    EXPECT_EQ(r.closedCount, 1);
}

TEST(GameRoulette, AChestTouchedDuringARouletteWaitsForItsTurn) {
    GameRun run;
    GameManager& gm = run.gm();
    ASSERT_TRUE(gm.GoChestBoxMode(1));
    auto* chest = gm.pool->Get(9);
    chest->transform().setPosition(gm.player->transform().position());
    // The chest touches the player in these frames but is refused while the roulette runs, and
    // must not be used up by the attempt.
    run.frames(5);
    EXPECT_TRUE(chest->activeSelf()) << "stays on the field";
    InputEx::SetEnter();
    run.frames(40);
    InputEx::SetEnter();
    // The second press closes the first roulette, and the chest, still under the player, then
    // opens the next one without being touched anew.
    run.frames(4);
    EXPECT_FALSE(chest->activeSelf()) << "opens once the first roulette has ended";
    EXPECT_EQ(gm.m_roullete->openedCount, 2);
}

TEST(GameRoulette, RewardTextsShowTheStateAfterTheTake) {
    GameRun run;
    GameManager& gm = run.gm();
    RewardItemScript* panel = gm.m_roullete->m_rewardTemplate;
    auto& fresh = gm.levelUpItems[19];
    fresh.LevelUp();
    panel->SetItemData(fresh);
    EXPECT_EQ(panel->m_levelText->text(), "New!");
    // After the first take the text describes level 0, the values the item was just given.
    EXPECT_EQ(panel->m_descriptText->text(), fresh.itemData->GetDescriptText(0, fresh));
    fresh.LevelUp();
    panel->SetItemData(fresh);
    // This panel prints the level as it is, so the second take reads "Lv 1"; the level-up window
    // would add one.
    EXPECT_EQ(panel->m_levelText->text(), "Lv 1");
}

TEST(GameRoulette, ChestSparklesThroughSixFramesASecond) {
    const struct {
        float t;
        int frame;
    } cases[] = {{0, 0}, {0.16f, 0}, {1 / 6.0f + 0.001f, 1}, {0.5f, 3}, {0.99f, 5}, {1.0f, 0}, {2.34f, 2}};
    // The frame is the whole part of t x 6, modulo 6. At 2.34 s that is 14, which leaves 2; at
    // 0.16 s it is 0.96, still frame 0. The case at one sixth is nudged by 0.001 to stay clear of
    // rounding at the boundary.
    for (auto c : cases) EXPECT_EQ(ChestBoxScript::FrameIndex(c.t), c.frame) << c.t;
}
