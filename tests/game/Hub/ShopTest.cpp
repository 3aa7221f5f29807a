// The upgrade shop in the real hub: prices and refunds, the money checks,
// which items are listed, how the window opens and closes.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "Core/GameManager.h"
#include "Core/SaveKeys.h"
#include "Data/ItemData.h"
#include "Hub/BuyItemScript.h"
#include "Hub/BuyItemWindowScript.h"
#include "Hub/LevelUpShopWindowScript.h"
#include "Hub/ShopScript.h"
#include "Input/InputEx.h"
#include "Run/Player.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/SaveStore.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "support/GameRun.h"

using namespace Quillbrook::Mirelight;
using testing_support::GameRun;

namespace {
// Presses a key or the right mouse button at the start of the next frame,
// where the platform's events go, and lets it go a frame later.
struct PressFeed : engine::EngineSystem {
    enum class What { None, Key, RightMouse };
    What what = What::None;
    engine::Key key{};
    int state = 0;  // 1: press next frame, 2: release next frame
    int order() const override { return -100000; }
    // One state change per frame: state 1 sends the press and becomes 2, the next frame sends the
    // release and becomes 0, and then nothing happens until a test sets state to 1 again.
    void beginFrame() override {
        if (state == 0) return;
        bool down = state == 1;
        if (what == What::Key) engine::Input::setKey(key, down);
        if (what == What::RightMouse) engine::Input::setMouseButton(1, down);
        state = down ? 2 : 0;
    }
};

// Each test loads its own hub and points the game manager at a local, altered copy of the item
// list. SetUp swaps that list in before a test calls Show, so the rows take their prices and
// limits from it. Tests act through the buttons or input, then read the window, GameManager::Money
// and the save store.
struct HubShop : ::testing::Test {
    // Declared first: the hub's rows point into it until the hub unloads.
    ItemDataList list;
    GameRun run{"Home"};
    LevelUpShopWindowScript* window = nullptr;
    ShopScript* shop = nullptr;

    void SetUp() override {
        // The first upgrade costs 100 and has three levels; the second is
        // switched off with two levels already bought.
        list = ItemDataList::main();
        for (ItemData& d : list.List) {
            if (d.itemId == 3) d.buyCost = 100, d.maxLevel = 3;
            if (d.itemId == 7) d.isEnable = false;
        }
        // Gives the unlisted upgrade a saved count, so that a refund reaching it would show up as
        // a change from 2.
        engine::SaveStore::global().save(SaveKeys::Bought(7), 2);
        run.gm().itemDataList = &list;
        window = engine::SceneManager::findComponent<LevelUpShopWindowScript>(true);
        shop = engine::SceneManager::findComponent<ShopScript>();
        ASSERT_TRUE(window && shop);
    }
    // The Enter pulse lives in static state and would otherwise carry over into the next test.
    void TearDown() override { InputEx::ResetForTests(); }

    BuyItemScript& row(int i) { return *window->m_list.at(i); }
    std::string price(int i) { return row(i).m_priceText->text(); }
    // A missing key and a stored 0 both come back as 0, so a test that cares about the difference
    // must also call exists.
    int bought(int itemId) { return engine::SaveStore::global().load(SaveKeys::Bought(itemId), 0); }
    // A pip counts as lit only when it is active and has the row's m_enableColor; one shown in
    // another colour is left out.
    int litPips(int i) {
        int n = 0;
        for (auto* pip : row(i).m_levelImages) n += pip->object()->activeSelf() && pip->color() == row(i).m_enableColor;
        return n;
    }
    void buy(int i) { row(i).m_buyButton->click(); }
    bool buttonShown() { return run.gm().player->m_buttonUISr->enabled(); }
};
}  // namespace

// The money equals the full price of item 3, 100 + 250 + 400 = 750, so three purchases end at
// exactly 0 and the reset must bring back exactly 750.
TEST_F(HubShop, PricesClimbToMaxAndAResetRefundsEverything) {
    GameManager::Money = 750;
    window->Show();
    ASSERT_EQ(row(0).m_itemData->itemId, 3);
    for (auto* r : window->m_list) EXPECT_NE(r->m_itemData->itemId, 7) << "a switched-off upgrade is not listed";
    const std::vector<std::string> prices = {"100", "250", "400", "MAX"};
    for (size_t level = 0; level < prices.size(); ++level) {
        EXPECT_EQ(price(0), prices[level]) << "level " << level;
        EXPECT_EQ(litPips(0), static_cast<int>(level));
        if (level < 3) buy(0);
    }
    EXPECT_EQ(GameManager::Money, 0) << "the last level took exactly the money left";
    EXPECT_EQ(bought(3), 3);
    EXPECT_FALSE(row(0).m_buyButton->interactable());
    EXPECT_EQ(engine::SaveStore::global().load(SaveKeys::Money, -1), 0) << "every purchase is saved at once";

    window->m_resetButton->click();
    EXPECT_EQ(GameManager::Money, 750);
    EXPECT_EQ(engine::SaveStore::global().load(SaveKeys::Money, -1), 750);
    EXPECT_TRUE(engine::SaveStore::global().exists(SaveKeys::Bought(3)));
    EXPECT_EQ(bought(3), 0) << "the count is kept at 0, not removed";
    EXPECT_EQ(price(0), "100");
    EXPECT_TRUE(row(0).m_buyButton->interactable());
    EXPECT_EQ(bought(7), 2) << "a switched-off upgrade is not refunded";
    EXPECT_TRUE(window->IsOpen());
}

// With maxLevel 3, a saved 99 shows as level 3 and a saved -4 as level 0. The 5000 in hand rules
// out lack of money as a reason for the purchase to fail.
TEST_F(HubShop, AnOutOfRangeSavedCountShowsAsTheNearestLevel) {
    GameManager::Money = 5000;
    engine::SaveStore::global().save(SaveKeys::Bought(3), 99);
    window->Show();
    EXPECT_EQ(price(0), "MAX");
    EXPECT_EQ(litPips(0), 3);
    engine::SaveStore::global().save(SaveKeys::Bought(3), -4);
    window->Show();
    EXPECT_EQ(litPips(0), 0);
    buy(0);
    EXPECT_EQ(bought(3), 1) << "the next level after none, not after -4";
}

TEST_F(HubShop, TooLittleMoneyChangesNothing) {
    GameManager::Money = 99;
    window->Show();
    buy(0);
    EXPECT_EQ(GameManager::Money, 99);
    EXPECT_EQ(bought(3), 0);
    EXPECT_EQ(price(0), "100");
    EXPECT_EQ(litPips(0), 0);
    EXPECT_EQ(row(0).missCount, 1) << "the miss sound";
}

TEST_F(HubShop, APaymentTheWalletRefusesGrantsNoLevel) {
    // Prices no checked table has: one past the int range, one below zero.
    ItemData& boots = list.List[3];
    // In the first case the price of the second level lies above INT_MAX, so even INT_MAX - 1
    // cannot pay it, while a price wrapped round to a negative int could pass as affordable. In
    // the second, paying -100 out of 50 would raise the money to 150.
    struct Case {
        int buyCost, bought, money;
    } cases[] = {{2000000000, 1, INT_MAX - 1}, {-100, 0, 50}};
    for (const Case& c : cases) {
        boots.buyCost = c.buyCost;
        engine::SaveStore::global().save(SaveKeys::Bought(3), c.bought);
        GameManager::Money = c.money;
        window->Show();
        buy(0);
        EXPECT_EQ(bought(3), c.bought) << "buyCost " << c.buyCost;
        EXPECT_EQ(GameManager::Money, c.money) << "buyCost " << c.buyCost;
        EXPECT_EQ(row(0).missCount, 1) << "the miss sound, buyCost " << c.buyCost;
        row(0).missCount = 0;
    }
}

TEST_F(HubShop, OpeningTakesThePulseAndTheCounterIgnoresEnterWhileOpen) {
    GameManager::Money = 1000;
    // The player walks up to the counter (the body moved there, as in play).
    engine::Vec3 counter = shop->transform().position();
    run.gm().player->rigid->setPosition({counter.x, counter.y - 1.2f});
    run.frames(3);
    ASSERT_TRUE(shop->m_isHit);
    EXPECT_TRUE(buttonShown());
    InputEx::SetEnter();
    run.frames(1);
    ASSERT_TRUE(window->IsOpen());
    EXPECT_TRUE(run.gm().isWait);
    EXPECT_FALSE(buttonShown());
    // The money would cover a purchase at 100, so a pulse still alive after the opening would show
    // here as money spent.
    run.frames(2);
    EXPECT_EQ(GameManager::Money, 1000) << "the pulse that opened the shop bought nothing";

    // The next pulse goes to the list (its cursor's row), not to the counter.
    InputEx::SetEnter();
    run.frames(2);
    // A second showing would mean that the counter had also taken this pulse.
    EXPECT_EQ(window->shownCount, 1);
    EXPECT_EQ(bought(3), 1);

    window->m_cancelButton->click();
    EXPECT_FALSE(window->IsOpen());
    EXPECT_FALSE(run.gm().isWait);
    run.frames(3);
    EXPECT_TRUE(shop->m_isHit) << "the body froze and thawed where it stood";
    EXPECT_FALSE(buttonShown()) << "hidden until the player steps off and on again";
    // Steps out of reach to end the contact, then returns: the mark comes back on a new contact,
    // not on closing the window.
    run.gm().player->rigid->setPosition({counter.x, counter.y - 4});
    run.frames(3);
    EXPECT_FALSE(shop->m_isHit);
    run.gm().player->rigid->setPosition({counter.x, counter.y - 1.2f});
    run.frames(3);
    EXPECT_TRUE(buttonShown());
}

// The engine is given a pointer to the local feed, so removeSystem must run before the test
// returns. An ASSERT inside the loop would return early and skip it.
TEST_F(HubShop, EveryCancelInputClosesTheShopAndNothingElse) {
    PressFeed feed;
    engine::Engine::addSystem(&feed);
    struct Case {
        const char* name;
        PressFeed::What what;
        engine::Key key;
    } cases[] = {{"X", PressFeed::What::Key, engine::Key::X},
                 {"Escape", PressFeed::What::Key, engine::Key::Escape},
                 {"Backspace", PressFeed::What::Key, engine::Key::Backspace},
                 {"right mouse", PressFeed::What::RightMouse, engine::Key::X}};
    // Each case opens the shop, lets one frame pass and presses in the next, where the window must
    // close. The two frames at the end let the feed send the release, so the next case starts with
    // nothing held. The key listed for the right mouse is not used.
    for (const Case& c : cases) {
        window->Show();
        run.frames(1);
        feed.what = c.what, feed.key = c.key, feed.state = 1;
        run.frames(1);
        EXPECT_FALSE(window->IsOpen()) << c.name;
        EXPECT_FALSE(run.gm().isWait) << c.name;
        EXPECT_EQ(engine::Time::timeScale(), 1.0f) << c.name << ": the options did not open too";
        run.frames(2);
    }
    engine::Engine::removeSystem(&feed);
}

TEST_F(HubShop, TheSecondFillerListsEveryUpgradeOfTheRunTableSwitchedOffOrNot) {
    // It fills rows from the run item table: point it at the test catalogue,
    // where upgrade 7 is switched off.
    auto& table = run.gm().levelUpItems;
    ASSERT_EQ(table.size(), list.List.size());
    for (size_t i = 0; i < table.size(); ++i) table[i].itemData = &list.List[i];
    auto* filler = window->object()->addComponent<BuyItemWindowScript>();
    filler->m_template = window->m_template;
    filler->Show();
    std::vector<int> ids;
    // The filled rows sit beside the template under one parent; children without a BuyItemScript
    // or without an item are passed over.
    engine::Transform* rows = window->m_template->transform().parent();
    for (int i = 0; i < rows->childCount(); ++i)
        if (auto* r = rows->child(i)->object()->getComponent<BuyItemScript>(); r && r->m_itemData)
            ids.push_back(r->m_itemData->itemId);
    // The ids must match in order and without repeats, and 7 is among them, unlike in the rows of
    // LevelUpShopWindowScript.
    EXPECT_EQ(ids, (std::vector<int>{3, 7, 8, 9, 10, 11, 12, 13, 14, 29}));
}
