// The result panel's figures: what each weapon dealt and finished, the items
// taken with their levels, and the time survived.
#include <gtest/gtest.h>

#include <string>

#include "Core/GameManager.h"
#include "Core/PoolManager.h"
#include "Data/ItemData.h"
#include "Field/Enemy.h"
#include "Run/Player.h"
#include "Run/Result.h"
#include "Spawner/SpawnerBase.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "support/GameRun.h"

using namespace Quillbrook::Mirelight;
using testing_support::GameRun;

namespace {
// One enemy of kind `kind` a few units in front of the player, where the
// character's spark fan aims; frames run until it has died.
Enemy* killOne(GameRun& run, int kind) {
    GameManager& gm = run.gm();
    Enemy* e = gm.pool->GetEnemy();
    const engine::Vec3 p = gm.player->transform().position();
    e->Place({p.x + 3.5f, p.y, 0});
    e->Init(kind);
    for (int f = 0; f < 600 && e->isLive; ++f) run.frames(1);
    return e;
}
}  // namespace

TEST(ResultFigures, AWeaponIsCreditedWithTheHealthItTookAndTheEnemiesItFinished) {
    GameRun run("Stage1", {}, 0, 0);
    GameManager& gm = run.gm();
    gm.m_spwaner->setEnabled(false);
    gm.player->isInvinsible = true;
    gm.uiLevelUp = nullptr;  // the gems would open the window and stop the clock
    ASSERT_TRUE(gm.levelUpItems[1].isOpen) << "the hero starts with the spark fan";

    float healthTaken = 0;
    for (int kind : {0, 1, 2}) {
        Enemy* e = killOne(run, kind);
        ASSERT_FALSE(e->isLive) << "kind " << kind;
        healthTaken += e->maxHealth;
    }
    const WeaponTally::Entry fan = gm.weaponTally.Of(1);
    EXPECT_EQ(fan.kills, 3);
    // What the hits took, not what they could have: the last hit's overkill
    // is not damage dealt.
    EXPECT_NEAR(fan.damage, healthTaken, 1e-3);
    EXPECT_EQ(gm.weaponTally.Of(0).hits, 0) << "a weapon never taken has dealt nothing";
}

TEST(ResultFigures, ThePanelListsTheWeaponsByDamageAndTheOtherItemsWithTheirLevels) {
    GameRun run("Stage1", {}, 0, 0);
    GameManager& gm = run.gm();
    gm.m_spwaner->setEnabled(false);
    gm.player->isInvinsible = true;
    gm.uiLevelUp = nullptr;
    killOne(run, 1);
    gm.uiResult->object()->setActive(true);
    gm.uiResult->Lose();
    EXPECT_TRUE(gm.uiResult->m_weaponHeader->activeSelf());
    EXPECT_FALSE(gm.uiResult->m_secondTitles->activeSelf()) << "one weapon: no titles over an empty second column";
    gm.levelUpItems[2].OnClick();  // the needle gun, after the fight: nothing dealt
    gm.levelUpItems[3].OnClick();  // boots, taken twice
    gm.levelUpItems[3].OnClick();
    gm.levelUpItems[1].OnClick();  // the fan goes to level 2

    const auto weapons = Result::WeaponLines(gm);
    ASSERT_EQ(weapons.size(), 2u);
    EXPECT_EQ(weapons[0].itemId, 1);
    EXPECT_EQ(weapons[0].level, 2);
    EXPECT_EQ(weapons[0].kills, 1);
    EXPECT_EQ(weapons[1].itemId, 2);
    EXPECT_EQ(weapons[1].damage, 0);
    const auto items = Result::ItemLines(gm);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].itemId, 3);
    EXPECT_EQ(items[0].level, 2);

    for (int lang : {1, 0}) {
        GameManager::laungage = lang;
        gm.gameTime = 125.7f;
        gm.uiResult->object()->setActive(true);
        gm.uiResult->Lose();
        Result& r = *gm.uiResult;
        const std::string time = lang ? "Time 02:05" : "時間 02:05";
        EXPECT_NE(r.m_summaryText->text().find(time), std::string::npos) << r.m_summaryText->text();
        ASSERT_GE(r.m_weaponRows.size(), 3u);
        EXPECT_TRUE(r.m_weaponRows[0].root->activeSelf());
        EXPECT_EQ(r.m_weaponRows[0].name->text(), gm.GetItemData(1).GetItemName());
        EXPECT_EQ(r.m_weaponRows[0].level->text(), "Lv.2");
        EXPECT_EQ(r.m_weaponRows[0].kills->text(), "1");
        EXPECT_TRUE(r.m_weaponHeader->activeSelf()) << "the column titles say which figure is which";
        EXPECT_TRUE(r.m_secondTitles->activeSelf());
        EXPECT_TRUE(r.m_weaponRows[1].root->activeSelf());
        EXPECT_FALSE(r.m_weaponRows[2].root->activeSelf());
        EXPECT_TRUE(r.m_itemIcons[0]->object()->activeSelf());
        EXPECT_EQ(r.m_itemIcons[0]->sprite(), gm.GetItemData(3).itemIcon);
        EXPECT_EQ(r.m_itemLevels[0]->text(), "Lv.2");
        EXPECT_FALSE(r.m_itemIcons[1]->object()->activeSelf());
    }
    GameManager::laungage = 1;
}
