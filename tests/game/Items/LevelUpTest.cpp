/*
 * Drives the level-up window inside a real game run, from the draw of the offers to the moment
 * play resumes. Giving the player enough experience and running one frame stops the run, sets the
 * time scale to 0 and fills the panels; a confirm or click then takes an item and locks the window
 * until a delay has passed. The panels exist only after the first level-up, so tests that touch
 * them trigger one first. Several tests put a known item in a panel, because the draw itself is
 * random.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "Core/GameManager.h"
#include "Data/ItemData.h"
#include "Input/InputEx.h"
#include "Items/Item.h"
#include "Items/LevelUp.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"
#include "support/GameRun.h"

using namespace Quillbrook::Mirelight;
using testing_support::GameRun;

namespace {
// Panels are kept and switched off when there are fewer offers or after a pick, so the size of the
// list does not tell how many are on show.
int activePanels(LevelUp& lu) {
    int n = 0;
    for (Item* it : lu.items) n += it->object()->activeSelf();
    return n;
}
// The index of the selected panel among the visible ones, or -1 when none is. Hidden panels are
// skipped because they may still hold an old selection.
int cursor(LevelUp& lu) {
    for (Item* it : lu.items)
        if (it->object()->activeSelf() && it->isSelect()) return it->index;
    return -1;
}
// Every item but the heals at its last level: only the herb (4) and the magnet (17) are left.
void onlyHealsLeft(GameManager& gm) {
    // Writes the level directly instead of picking, so no weapons are made. The value is the
    // table's length, one past the last real level, and still keeps the item out of the draw.
    for (auto& e : gm.levelUpItems)
        if (e.itemData->itemType != ItemData::ItemType::Heal) e.level = static_cast<int>(e.itemData->damages.size());
}
}  // namespace

TEST(GameLevelUp, OffersAreDistinctAndNeverChestOnlyOrAtTheirLastLevel) {
    GameRun run;
    GameManager& gm = run.gm();
    auto& weapon = gm.levelUpItems[2];
    weapon.level = static_cast<int>(weapon.itemData->damages.size()) - 1;  // its last level
    std::set<int> seenChest;
    // The draw is random, so a single round would prove little; 200 rounds make a stray duplicate
    // or forbidden item likely to show.
    for (int round = 0; round < 200; ++round) {
        auto offers = gm.CreateRandomItemTable(4, false);
        ASSERT_EQ(offers.size(), 4u);
        std::set<int> ids;
        for (auto* o : offers) {
            ids.insert(o->itemData->itemId);
            EXPECT_FALSE(o->itemData->isChestBoxOnly);
            EXPECT_NE(o->itemData->itemId, 2);
        }
        // The set drops repeats, so four ids left means four different offers.
        EXPECT_EQ(ids.size(), 4u);
        for (auto* o : gm.CreateRandomItemTable(8, true))
            if (o->itemData->isChestBoxOnly) seenChest.insert(o->itemData->itemId);
    }
    EXPECT_FALSE(seenChest.empty()) << "a chest may offer its own items";
    onlyHealsLeft(gm);
    gm.levelUpItems[4].OnClick();
    EXPECT_EQ(gm.CreateRandomItemTable(4, false).size(), 2u) << "heals are offered again after being taken";
}

TEST(GameLevelUp, WindowOpensWithFourOffersAndTheCursorDoesNotWrap) {
    GameManager::laungage = 1;
    GameRun run;
    GameManager::laungage = 0;
    GameManager& gm = run.gm();
    LevelUp& lu = *gm.uiLevelUp;
    EXPECT_TRUE(lu.items.empty()) << "panels are made at the first level-up";
    InputEx::SetEnter();
    // There are no panels and so no selection yet; a confirm must cope with the empty list.
    lu.DecideItem();
    EXPECT_EQ(lu.pickedCount, 0) << "before the first level-up a confirm takes nothing";
    // Clears the simulated confirm, which might otherwise take an offer as soon as the window
    // opens.
    InputEx::ResetForTests();

    GameManager::laungage = 1;
    // Enough experience for level 2; the level-up itself happens in the next frame.
    gm.exp = 3;
    run.frames(1);
    EXPECT_TRUE(lu.isShown());
    EXPECT_FALSE(gm.isLive);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_EQ(lu.m_titleText->text(), "Level Up!\nChoose one item");
    EXPECT_EQ(lu.m_levelText->text(), "Lv 2");
    ASSERT_EQ(lu.items.size(), 4u);
    EXPECT_EQ(activePanels(lu), 4);
    EXPECT_EQ(cursor(lu), 0);
    lu.ChangeSelectPanel(-1);
    EXPECT_EQ(cursor(lu), 0);
    // Five steps from panel 0 stop at panel 3, the last of four. A cursor that wrapped would end
    // on panel 1.
    for (int i = 0; i < 5; ++i) lu.ChangeSelectPanel(1);
    EXPECT_EQ(cursor(lu), 3);
    lu.ChangeSelectPanel(-2);
    EXPECT_EQ(cursor(lu), 1);
    GameManager::laungage = 0;

    // Fewer candidates: fewer panels, and the cursor stops at the last one.
    lu.m_isLock = false;
    onlyHealsLeft(gm);
    // The title's language is chosen each time the window is shown, so this second opening has the
    // Japanese line though the first had the English one.
    lu.Show();
    EXPECT_EQ(lu.m_titleText->text(), "Level Up!\nアイテムを一つ選択");
    EXPECT_EQ(activePanels(lu), 2);
    for (int i = 0; i < 3; ++i) lu.ChangeSelectPanel(1);
    EXPECT_EQ(cursor(lu), 1);
}

TEST(GameLevelUp, PanelsSlideInOneTenthOfASecondApart) {
    GameRun run;
    GameManager& gm = run.gm();
    gm.exp = 3;
    run.frames(1);
    LevelUp& lu = *gm.uiLevelUp;
    ASSERT_EQ(lu.items.size(), 4u);
    // With the opening frame this makes six, or 0.1 s at 60 frames per second. Panel 3 starts
    // after 0.3 s, about frame 18, so it must still be at its starting place. The slide has to run
    // on unscaled time, since the time scale is 0.
    run.frames(5);
    // After six frames panel 0 is nearly home, panel 3 has not moved from -270.
    EXPECT_GT(lu.items[0]->m_t->anchoredPosition().x, -1.0f);
    EXPECT_FLOAT_EQ(lu.items[3]->m_t->anchoredPosition().x, -270.0f);
    run.frames(30);
    for (Item* it : lu.items) EXPECT_NEAR(it->m_t->anchoredPosition().x, 0, 0.01f);
}

TEST(GameLevelUp, LevelTextsForNewAndOwnedItems) {
    GameRun run;
    GameManager& gm = run.gm();
    gm.exp = 3;
    run.frames(1);
    ASSERT_EQ(gm.uiLevelUp->items.size(), 4u) << "the window was built";
    Item* panel = gm.uiLevelUp->items[0];
    auto& owned = gm.levelUpItems[0];
    owned.OnClick();
    owned.OnClick();
    owned.OnClick();
    // Three picks give level 2, because the first one only reaches level 0. The panel shows the
    // level plus one, hence "Lv.3".
    ASSERT_EQ(owned.level, 2);
    panel->itemData = &owned;
    // A panel does not follow a changed itemData by itself; UpdateImage has to be called after
    // each swap.
    panel->UpdateImage();
    EXPECT_EQ(panel->textLevel->text(), "Lv.3");
    EXPECT_EQ(panel->textDesc->text(), owned.GetDescriptText());
    panel->itemData = &gm.levelUpItems[19];
    panel->UpdateImage();
    EXPECT_EQ(panel->textLevel->text(), "New!");
    EXPECT_EQ(panel->textName->text(), gm.levelUpItems[19].itemData->GetItemName());
    panel->itemData = &gm.levelUpItems[4];
    panel->UpdateImage();
    EXPECT_EQ(panel->textLevel->text(), "") << "a one-shot item has no level";
}

TEST(GameLevelUp, APickLocksTheWindowAndTheRunResumesAfterSixTenthsOfASecond) {
    GameRun run;
    GameManager& gm = run.gm();
    gm.exp = 3;
    run.frames(1);
    LevelUp& lu = *gm.uiLevelUp;
    ASSERT_EQ(lu.items.size(), 4u) << "the window was built";
    // Panel 2 offers a weapon not taken yet, whatever the draw was: its take shows.
    LevelUpItemData* chosen = &gm.levelUpItems[19];
    ASSERT_FALSE(chosen->isOpen);
    lu.items[2]->itemData = chosen;
    lu.items[2]->UpdateImage();
    lu.ChangeSelectPanel(2);
    InputEx::SetEnter();
    run.frames(1);
    EXPECT_TRUE(lu.IsLock());
    EXPECT_EQ(lu.pickedCount, 1);
    EXPECT_TRUE(chosen->isOpen) << "the chosen weapon was taken";
    EXPECT_NE(chosen->weapon, nullptr);
    EXPECT_EQ(activePanels(lu), 1) << "only the chosen panel stays";
    EXPECT_TRUE(lu.items[2]->object()->activeSelf());

    // A second confirm or click in the pause takes nothing.
    InputEx::SetEnter();
    // The lock set by the first pick covers both ways in, the confirm and the click, so neither
    // raises the count.
    lu.DecideItem();
    lu.items[2]->OnClick();
    EXPECT_EQ(lu.pickedCount, 1);

    int frames = 0;
    // The limit of 100 frames makes a run that never resumes fail the check below instead of
    // looping for ever.
    while (!gm.isLive && frames < 100) {
        run.frames(1);
        ++frames;
    }
    EXPECT_NEAR(frames, 36, 1) << "0.6 s in frames of 60 per second, at time scale 0";
    EXPECT_FALSE(lu.isShown());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST(GameLevelUp, APointerClickMovesTheCursorThenTakesThatPanel) {
    GameRun run;
    GameManager& gm = run.gm();
    gm.exp = 3;
    run.frames(1);
    LevelUp& lu = *gm.uiLevelUp;
    ASSERT_EQ(lu.items.size(), 4u) << "the window was built";
    engine::PointerEvent e{};
    // No frame is run between the click and the checks: the handler moves the cursor and takes the
    // item in the same call.
    lu.items[3]->onPointerClick(e);
    EXPECT_EQ(cursor(lu), 3);
    EXPECT_TRUE(lu.IsLock());
    EXPECT_EQ(activePanels(lu), 1);
}
