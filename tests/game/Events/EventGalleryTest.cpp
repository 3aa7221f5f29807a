// The event gallery in the game: its entries from the event list, showing an
// open event beside itself, the lock panel and the 300-coin unlock, leaving
// for the camp, and its keyboard and pointer paths.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "Core/GameManager.h"
#include "Core/SaveKeys.h"
#include "Events/EventStillScript.h"
#include "Events/EventVeiwerScript.h"
#include "Scenes/Events/EventScenes.h"
#include "UI/UIScroll.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/storage/SaveStore.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIText.h"
#include "support/GameRun.h"
#include "support/InputFeed.h"

using namespace Quillbrook::Mirelight;
using testing_support::GameRun;
using testing_support::InputFeed;

namespace {
// The game started on an empty scene; the gallery opens on a save that holds
// these events, with this many coins, and optionally its own event list.
struct Gallery {
    // Declared first, so the game is running before the feed is made and before the constructor
    // body writes to the save and the globals.
    GameRun run{"TestEmpty"};
    InputFeed feed;
    // Belongs to the gallery scene and is set once that has loaded. The tests that leave for Home
    // do not touch it afterwards.
    EventVeiwerScript* g = nullptr;

    // The events go into the save under their ids before the scene loads, so the entries find them
    // when they are made. Money and laungage are written even at their defaults, so nothing
    // carries over from an earlier test. Language 0 is Japanese, 1 English.
    Gallery(std::initializer_list<const char*> seen, int money = 0, const char* list = nullptr, int laungage = 0) {
        for (const char* id : seen) engine::SaveStore::global().save(id, true);
        GameManager::Money = money;
        GameManager::laungage = laungage;
        // Static, because the scene builder captures nothing and must still reach the text
        // whenever the scene is built. It is assigned on every construction, so a test without a
        // list of its own does not inherit the last one.
        static std::string s_list;
        s_list = list ? list : "";
        engine::SceneManager::registerScene("TestGallery", [](engine::Scene&) {
            buildEventViewerScene();
            // Replaced inside the builder, before the component turns its list into entries; later
            // would be too late.
            if (!s_list.empty()) engine::SceneManager::findComponent<EventVeiwerScript>(true)->m_textProduct = s_list;
        });
        engine::SceneManager::loadScene("TestGallery");
        // The load is carried out by a frame, so the component can only be looked up after one.
        run.frames(1);
        g = engine::SceneManager::findComponent<EventVeiwerScript>(true);
    }
    // Returns a reference, so an unknown id still needs something to return: the failure is
    // recorded and the first entry stands in, which lets the test run on to its end.
    const EventVeiwerScript::Entry& entry(const std::string& id) const {
        for (const auto& e : g->Entries())
            if (e.id == id) return e;
        ADD_FAILURE() << "no entry " << id;
        return g->Entries().front();
    }
    void click(const std::string& id) { entry(id).button->click(); }
    bool lockShown() const { return g->m_lockObj->activeSelf(); }
};
}  // namespace

TEST(GameEventGallery, ListsEveryEventWithLocksOnTheUnseenOnesAndTheCursorOnTheFirst) {
    Gallery gal({"1_0_n", "3_2_n"});
    ASSERT_EQ(gal.g->Entries().size(), 20u);
    for (const auto& e : gal.g->Entries()) {
        const bool open = e.id == "1_0_n" || e.id == "3_2_n";
        EXPECT_EQ(e.open, open) << e.id;
        EXPECT_EQ(e.lockMarker->activeSelf(), !open) << e.id;
        EXPECT_TRUE(e.object->activeSelf());
        // Locked entries have to take clicks as well, since a click is what brings up the lock
        // panel.
        EXPECT_TRUE(e.button->interactable());
    }
    EXPECT_FALSE(gal.g->m_buttonTemplate->activeSelf()) << "the template stays hidden in place 0";
    EXPECT_EQ(gal.g->m_buttonTemplate->transform().siblingIndex(), 0);
    EXPECT_EQ(gal.entry("1_0_n").position, 1);
    // The template holds place 0, so the twenty entries take places 1 to 20.
    EXPECT_EQ(gal.entry("4_4_n").position, 20);
    EXPECT_EQ(gal.entry("1_0_n").object->getComponentInChildren<engine::UIText>()->text(), "STAGE1 Boss 通常");
    EXPECT_EQ(gal.entry("2_3_n").object->getComponentInChildren<engine::UIText>()->text(), "STAGE2 ポテト騎士 通常");
    gal.run.frames(1);
    EXPECT_EQ(gal.g->m_uiScroll->m_index, 1);
    EXPECT_FALSE(gal.lockShown());
}

TEST(GameEventGallery, AnOpenEntryShowsItsSceneBesideTheGalleryAndTheNextReplacesIt) {
    Gallery gal({"1_0_n", "3_2_n"});
    gal.click("1_0_n");
    // m_canChange is false from the click until the load has finished, here one frame later.
    EXPECT_FALSE(gal.g->m_canChange);
    EXPECT_EQ(gal.g->m_currentId, "1_0_n");
    gal.run.frames(1);
    EXPECT_TRUE(engine::SceneManager::isLoaded("1_0_n"));
    EXPECT_TRUE(engine::SceneManager::isLoaded("TestGallery"));
    EXPECT_TRUE(gal.g->m_canChange);
    gal.click("3_2_n");
    // Replacing a shown scene means one unload and one load, so this choice gets two frames.
    gal.run.frames(2);
    EXPECT_FALSE(engine::SceneManager::isLoaded("1_0_n"));
    EXPECT_TRUE(engine::SceneManager::isLoaded("3_2_n"));
    EXPECT_EQ(gal.g->m_uiScroll->m_index, gal.entry("3_2_n").position);
}

TEST(GameEventGallery, WhileALoadRunsClicksMoveOnlyTheCursorAndCancelStays) {
    Gallery gal({"1_0_n", "3_2_n"});
    gal.click("1_0_n");
    gal.click("3_2_n");
    EXPECT_EQ(gal.g->m_currentId, "1_0_n") << "the second choice waits for nothing";
    EXPECT_EQ(gal.g->m_uiScroll->m_index, gal.entry("3_2_n").position) << "but the cursor went there";
    // Queued so that the press falls in the frame right after the two clicks, while the first load
    // is still under way.
    gal.feed.onNextFrame([] { engine::Input::setKey(engine::Key::Escape, true); });
    gal.run.frames(1);
    // setKey holds the key down until told otherwise; without the release the later tap would not
    // be a new press.
    engine::Input::setKey(engine::Key::Escape, false);
    gal.run.frames(1);
    EXPECT_TRUE(engine::SceneManager::isLoaded("TestGallery")) << "cancel waits for the load";
    EXPECT_TRUE(engine::SceneManager::isLoaded("1_0_n"));
    EXPECT_FALSE(engine::SceneManager::isLoaded("3_2_n"));
    // The same key again, now that the load is over, does leave for the camp.
    gal.feed.tapKey(engine::Key::Escape);
    gal.run.frames(1);
    EXPECT_TRUE(engine::SceneManager::isLoaded("Home"));
}

TEST(GameEventGallery, ChoosingTheShownEntryAgainStartsItOver) {
    Gallery gal({"2_0_n"});
    gal.click("2_0_n");
    gal.run.frames(2);
    auto* stills = engine::SceneManager::findComponent<EventStillScript>(true);
    // Moves off the first still, so that a restarted scene (index 0) can be told from one that was
    // merely kept (index 2).
    stills->ShowStill(2);
    gal.click("2_0_n");
    gal.run.frames(2);
    // The earlier pointer went with the old copy of the scene, so the component is looked up
    // afresh.
    stills = engine::SceneManager::findComponent<EventStillScript>(true);
    ASSERT_NE(stills, nullptr);
    EXPECT_EQ(stills->m_index, 0) << "a new copy of the scene, from its first still";
    EXPECT_TRUE(gal.g->m_canChange);
}

TEST(GameEventGallery, ALockedEntryOffersItsSceneForExactlyThreeHundredCoins) {
    Gallery gal({}, 299, nullptr, 1);
    // The save is empty, so this entry is locked. The click opens the panel and notes the entry's
    // place and button, which is how the unlock button later knows what it is paying for.
    gal.click("4_3_n");
    EXPECT_TRUE(gal.lockShown());
    EXPECT_EQ(gal.g->m_lockText->text(), "Watch this scene once to unlock it.");
    EXPECT_EQ(gal.g->m_unlockMessageText->text(), "Unlock with coins");
    EXPECT_EQ(gal.g->m_unlockMoneyValueText->text(), "300");
    EXPECT_EQ(gal.g->m_currentLockIndex, gal.entry("4_3_n").position);
    EXPECT_EQ(gal.g->m_currentLockButton, gal.entry("4_3_n").button);
    EXPECT_EQ(gal.g->m_uiScroll->m_index, gal.entry("4_3_n").position);

    gal.g->m_unlockButton->click();
    EXPECT_EQ(GameManager::Money, 299) << "one coin short: nothing changes";
    EXPECT_TRUE(gal.lockShown());
    EXPECT_FALSE(engine::SaveStore::global().exists("4_3_n"));
    EXPECT_TRUE(gal.entry("4_3_n").lockMarker->activeSelf());

    GameManager::Money = 300;
    gal.g->m_unlockButton->click();
    EXPECT_EQ(GameManager::Money, 0);
    // The default of -1 tells a saved zero from a value that was never saved.
    EXPECT_EQ(engine::SaveStore::global().load(SaveKeys::Money, -1), 0) << "the payment is saved";
    EXPECT_TRUE(engine::SaveStore::global().exists("4_3_n"));
    EXPECT_FALSE(gal.entry("4_3_n").lockMarker->activeSelf());
    EXPECT_FALSE(gal.lockShown());
    // The purchase goes on to show the scene by itself; no second click on the entry is made.
    gal.run.frames(2);
    EXPECT_TRUE(engine::SceneManager::isLoaded("4_3_n"));
    gal.click("4_3_n");
    EXPECT_FALSE(gal.lockShown()) << "from now on an open entry";
}

TEST(GameEventGallery, TheLockPanelSpeaksJapaneseAndAnyShowOrItsCloseButtonHidesIt) {
    Gallery gal({"1_0_n"});
    gal.click("1_1_n");
    EXPECT_EQ(gal.g->m_lockText->text(), "一度シーンを見ると解放されます");
    EXPECT_EQ(gal.g->m_unlockMessageText->text(), "金の力で解放");
    // Showing an open entry has to take the panel down too, or it would go on offering a locked
    // entry that is no longer the chosen one.
    gal.click("1_0_n");
    EXPECT_FALSE(gal.lockShown());
    gal.click("1_1_n");
    gal.g->m_lockCloseButton->click();
    EXPECT_FALSE(gal.lockShown());
}

TEST(GameEventGallery, ThePanelHidesForTheSceneAndComesBack) {
    Gallery gal({"1_0_n"});
    // The two swap places: while m_mainObj is off, m_visibleButton is on, so the pointer has a way
    // back.
    gal.g->m_unVisibleButton->click();
    EXPECT_FALSE(gal.g->m_mainObj->activeSelf());
    EXPECT_TRUE(gal.g->m_visibleButton->object()->activeSelf());
    gal.run.frames(1);
    EXPECT_EQ(EventStillScript::s_reservedLeft, 0) << "the whole screen is the scene's";
    gal.g->m_visibleButton->click();
    EXPECT_TRUE(gal.g->m_mainObj->activeSelf());
    EXPECT_FALSE(gal.g->m_visibleButton->object()->activeSelf());
}

// Three cancels undo three layers in turn: the lock panel, the hidden main panel, then the gallery
// itself. Each uses a different key, so Escape, X and Backspace are all shown to cancel.
TEST(GameEventGallery, CancelClosesTheInnermostThingFirst) {
    Gallery gal({"1_0_n"});
    gal.run.frames(1);
    gal.click("1_1_n");
    ASSERT_TRUE(gal.lockShown());
    gal.feed.tapKey(engine::Key::Escape);
    // An ASSERT, because the next check reads through g, which is gone if the gallery was left.
    ASSERT_TRUE(engine::SceneManager::isLoaded("TestGallery"));
    EXPECT_FALSE(gal.lockShown()) << "the unlock offer closes";
    gal.g->m_unVisibleButton->click();
    gal.feed.tapKey(engine::Key::X);
    ASSERT_TRUE(engine::SceneManager::isLoaded("TestGallery"));
    EXPECT_TRUE(gal.g->m_mainObj->activeSelf()) << "the hidden panel comes back";
    gal.feed.tapKey(engine::Key::Backspace);
    gal.run.frames(1);
    EXPECT_TRUE(engine::SceneManager::isLoaded("Home")) << "nothing open: the gallery is left";
}

TEST(GameEventGallery, ReturnLeavesForTheCampEvenDuringALoad) {
    Gallery gal({"1_0_n"});
    gal.click("1_0_n");
    // Pressed with no frame since the click, so the load is still running. Unlike cancel, this
    // button does not wait for it.
    gal.g->m_returnButton->click();
    gal.run.frames(1);
    EXPECT_TRUE(engine::SceneManager::isLoaded("Home"));
    EXPECT_FALSE(engine::SceneManager::isLoaded("TestGallery"));
}

TEST(GameEventGallery, KeysMoveTheCursorAndConfirmChoosesTheEntryUnderIt) {
    Gallery gal({"1_0_n", "1_2_n"});
    // This frame puts the cursor on place 1. Two steps down then reach place 3, which is 1_2_n.
    gal.run.frames(1);
    // Cleared here so that lines logged while the gallery opened do not count against the cursor
    // moves.
    engine::Log::clear();
    gal.feed.tapKey(engine::Key::Down);
    gal.feed.tapKey(engine::Key::Down);
    EXPECT_EQ(gal.g->m_uiScroll->m_index, 3);
    EXPECT_TRUE(engine::Log::lines().empty())
        << "the cursor moves without a log line: " << engine::Log::lines()[0].text;
    gal.feed.tapKey(engine::Key::Return);
    gal.run.frames(2);
    EXPECT_EQ(gal.g->m_currentId, "1_2_n");
    EXPECT_TRUE(engine::SceneManager::isLoaded("1_2_n"));
    // From place 3 up to place 2, 1_1_n, which is not in the save.
    gal.feed.tapKey(engine::Key::Up);
    gal.feed.tapKey(engine::Key::Z);
    EXPECT_TRUE(gal.lockShown()) << "the locked entry between them";
    gal.feed.tapKey(engine::Key::Z);
    EXPECT_TRUE(gal.lockShown()) << "with the lock panel up, confirm presses its unlock button: too few coins";
}

TEST(GameEventGallery, BlankLinesAndEventsWithoutAScene) {
    engine::Log::clear();
    // 9_9_n is in the save, so its click goes on to load a scene instead of opening the lock
    // panel, and no scene has that name. EventEntry::position() counts blank lines and would give
    // 3 for it; the gallery's own row is 2.
    Gallery gal({"1_0_n", "9_9_n"}, 0, "1,0,n\n\n9,9,n\nbad line\n");
    ASSERT_EQ(gal.g->Entries().size(), 2u);
    EXPECT_EQ(gal.entry("9_9_n").position, 2) << "its row's place: the blank line makes no row";
    ASSERT_FALSE(engine::Log::errors().empty()) << "the bad line is a content error";
    // Drops the error about the bad line, so the one checked next can only come from the click.
    engine::Log::clear();
    gal.click("9_9_n");
    EXPECT_EQ(gal.g->m_uiScroll->m_index, 2);
    ASSERT_FALSE(engine::Log::errors().empty());
    EXPECT_EQ(engine::Log::errors().back(), "Scene '9_9_n' does not exist");
    EXPECT_TRUE(gal.g->m_canChange) << "nothing to wait for: the gallery stays usable";
    EXPECT_TRUE(gal.g->m_currentId.empty());
}
