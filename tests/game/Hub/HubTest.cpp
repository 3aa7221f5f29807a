// The home camp's objects in the real hub (pickers, gates, the character
// panel) and the achievements in the hub and in a run.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Core/AchiveManager.h"
#include "Core/GameManager.h"
#include "Core/SaveKeys.h"
#include "Data/CharaData.h"
#include "Hub/CharaSelectScript.h"
#include "Hub/CharacterChangeScript.h"
#include "Hub/EventViewerMoveScript.h"
#include "Hub/LevelUpShopWindowScript.h"
#include "Hub/ShopScript.h"
#include "Hub/StageMoveScript.h"
#include "Input/InputEx.h"
#include "Options/OptionWindowScript.h"
#include "Run/Player.h"
#include "engine/core/Log.h"
#include "engine/core/Report.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/CircleCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/SaveStore.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/UIImage.h"
#include "support/GameRun.h"
#include "support/InputFeed.h"

using namespace Quillbrook::Mirelight;
using testing_support::GameRun;

namespace {
// Looks the object up by name on each call and gives null when the object or the component is
// missing, so callers assert the result before using it. Don't keep the pointer across a scene
// load; ask again afterwards.
template <class T>
T* on(const std::string& object) {
    engine::SceneObject* o = engine::SceneManager::findObject(object);
    return o ? o->getComponent<T>() : nullptr;
}

// Dereferences the lookup without a check: the run's player must exist and carry a CircleCollider.
engine::Collider& playerBody(GameRun& run) {
    return *run.gm().player->object()->getComponent<engine::CircleCollider>();
}
// Calls the trigger callback directly instead of moving the player, so each test picks the order
// in which begins and ends arrive. A begin without its end leaves the player standing on the
// object.
void step(GameRun& run, engine::Behaviour* b, bool on) {
    if (on) b->onTriggerEnter(playerBody(run));
    else b->onTriggerExit(playerBody(run));
}
bool buttonShown(GameRun& run) { return run.gm().player->m_buttonUISr->enabled(); }

// The hub again, as the next visit finds it (the stores keep what was written).
void reloadHome(GameRun& run) {
    // Hub objects found before this load belong to the old scene. Look them up again with on()
    // afterwards.
    engine::SceneManager::loadScene("Home");
    run.frames(2);
}

// MyData is written along with the two flags because the hub starts the keys over when it is
// missing, which would wipe the values set here. The pickers follow the new values only after
// reloadHome.
void unlock(int potato, int bean) {
    auto& s = engine::SettingsStore::global();
    s.setInt(SaveKeys::MyData, 1);
    s.setInt(SaveKeys::UnlockPotato, potato);
    s.setInt(SaveKeys::UnlockBean, bean);
}

// Reads the live report section, which is reached without a GameRun, so a test compares the size
// with the one it found at its start instead of expecting an empty list.
const nlohmann::json& notices() { return engine::Report::section("achievements")["notices"]; }

// Confirm pulses and the time scale are static state that outlives a GameRun. TearDown also runs
// after a failed ASSERT, so a test that stopped with the scale at 0 doesn't freeze the next one.
struct GameHub : ::testing::Test {
    void TearDown() override {
        InputEx::ResetForTests();
        engine::Time::setTimeScale(1);
    }
};
}  // namespace

// When two triggers touch, the second one's begin can arrive before the first one's end. If an end
// simply cleared the panel and the button, the object now stood on would lose both. Traced here:
// fencer on shows 1, potato on shows 2, fencer off must still show 2.
TEST_F(GameHub, SteppingStraightFromOneHubObjectOntoAnotherKeepsThePanelAndTheButton) {
    GameRun run("Home");
    unlock(1, 0);
    reloadHome(run);
    auto* fencer = on<CharacterChangeScript>("Picker1");
    auto* potato = on<CharacterChangeScript>("Picker2");
    auto* gate = on<StageMoveScript>("Gate0");
    CharaSelectScript* panel = CharaSelectScript::GetInstance();
    ASSERT_TRUE(fencer && potato && gate && panel);

    step(run, fencer, true);
    EXPECT_EQ(panel->ShownChara()->id, 1);
    step(run, potato, true);
    step(run, fencer, false);  // the first one's end comes after the second's begin
    ASSERT_NE(panel->ShownChara(), nullptr);
    EXPECT_EQ(panel->ShownChara()->id, 2);
    EXPECT_TRUE(panel->m_charaThumb->object()->activeSelf());
    EXPECT_TRUE(buttonShown(run));

    // The gate has no character of its own. Leaving the potato therefore empties the panel, while
    // the button stays until the gate's end arrives too.
    step(run, gate, true);
    step(run, potato, false);
    EXPECT_EQ(panel->ShownChara(), nullptr) << "off the pickers: no character panel";
    EXPECT_TRUE(buttonShown(run)) << "still on the gate";
    step(run, gate, false);
    EXPECT_FALSE(buttonShown(run));
}

// The confirm changes the player id and the status within one frame; the pickers' sprites and
// colliders are checked two frames later.
TEST_F(GameHub, APickerSwitchesTheWalkingCharacterAndHidesItself) {
    GameRun run("Home");
    auto* fencer = on<CharacterChangeScript>("Picker1");
    auto* hero = on<CharacterChangeScript>("Picker0");
    ASSERT_TRUE(fencer && hero);
    EXPECT_FALSE(hero->m_sr->enabled()) << "the walking character has no picker";
    step(run, fencer, true);
    InputEx::SetEnter();
    run.frames(1);
    EXPECT_EQ(GameManager::playerId, 1);
    // 130 is the base 100 plus the fencer's 30, with no bought levels of speed in between.
    EXPECT_EQ(run.gm().status.moveSpeed, 130) << "the status is rebuilt for the fencer";
    run.frames(2);
    EXPECT_FALSE(fencer->m_sr->enabled());
    for (auto* c : fencer->m_col) EXPECT_FALSE(c->enabled());
    EXPECT_TRUE(hero->m_sr->enabled()) << "the hero waits at the fire now";
    // Three frames have run since the single confirm, and it still counts as one switch.
    EXPECT_EQ(fencer->switchCount, 1);
}

TEST_F(GameHub, GatesOpenStageByStageAndALockedOneOnlyRefuses) {
    GameRun run("Home");
    auto* first = on<StageMoveScript>("Gate0");
    auto* second = on<StageMoveScript>("Gate1");
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(first->isEnable) << "the scene opens the first stage";
    EXPECT_FALSE(first->m_blockSr->object()->activeSelf());
    EXPECT_FALSE(second->isEnable);
    EXPECT_TRUE(second->m_blockSr->object()->activeSelf());

    step(run, second, true);
    // Nine frames run in the three rounds but only three misses are expected: a pulse is seen in
    // one frame, and the other two leave a gap before the next press.
    for (int press = 0; press < 3; ++press) {
        InputEx::SetEnter();
        run.frames(3);
    }
    EXPECT_EQ(second->missCount, 3) << "a miss for every frame of each pulse";
    EXPECT_FALSE(second->started);
    EXPECT_TRUE(engine::SceneManager::isLoaded("Home"));

    // The unlock rule alone: entrance m opens when stage m - 1 was cleared.
    struct Case {
        int id;
        bool clearedBefore;  // "c_" + (id - 1) saved
        bool open;
    } cases[] = {{0, false, false}, {1, false, false}, {1, true, true}, {3, false, false}};
    // The order of the cases matters, since a saved clear stays in the store: stage 1 is tried
    // shut before it is tried open. Stage 3 stays shut because only "c_0" was written and it needs
    // "c_2". Stage 0 has no stage before it, so the rule alone leaves it shut; Gate0 is open
    // because the scene sets it.
    for (const Case& c : cases) {
        auto& store = engine::SaveStore::global();
        if (c.clearedBefore) store.save(SaveKeys::Cleared(c.id - 1), true);
        auto* o = engine::SceneObject::create("Probe");
        auto* g = o->addComponent<StageMoveScript>();
        // The id has to be in place before the frame runs, because isEnable is read right after
        // that frame.
        g->m_id = c.id;
        run.frames(1);
        EXPECT_EQ(g->isEnable, c.open) << "stage " << c.id;
    }

    // Stage 1 cleared: on the next visit its neighbour's gate takes the player in.
    reloadHome(run);
    // The old pointer went with the previous camp. The new gate finds the "c_0" saved by the third
    // case.
    second = on<StageMoveScript>("Gate1");
    EXPECT_TRUE(second->isEnable);
    EXPECT_FALSE(second->m_blockSr->object()->activeSelf());
    step(run, second, true);
    // Set to true beforehand so that the false expected below can only come from taking the gate.
    GameManager::isTitleMode = true;
    InputEx::SetEnter();
    run.frames(1);
    EXPECT_TRUE(second->started);
    EXPECT_EQ(GameManager::StageId, 1);
    EXPECT_FALSE(GameManager::isTitleMode);
    EXPECT_FALSE(buttonShown(run));
    // The confirm marks the gate as started at once, but the scene change is looked for one frame
    // later. Either the stage itself or the intro card before it is accepted.
    run.frames(1);
    EXPECT_TRUE(engine::SceneManager::isLoaded("Stage1") || engine::SceneManager::isLoaded("ending"));
}

TEST_F(GameHub, TheGalleryEntranceOpensTheGallery) {
    GameRun run("Home");
    auto* gallery = on<EventViewerMoveScript>("Gallery");
    ASSERT_NE(gallery, nullptr);
    step(run, gallery, true);
    EXPECT_TRUE(gallery->m_isHit);
    EXPECT_TRUE(buttonShown(run));
    // Emptied just before the confirm, so that the first error read below comes from this attempt
    // and not from loading the camp.
    engine::Log::clear();
    InputEx::SetEnter();
    run.frames(2);
    if (engine::SceneManager::hasScene("EventViewerUI")) {
        // The camp and its run manager are gone with the single load.
        EXPECT_TRUE(engine::SceneManager::isLoaded("EventViewerUI"));
        EXPECT_FALSE(engine::SceneManager::isLoaded("Home"));
    } else {
        EXPECT_FALSE(buttonShown(run));
        // Until the gallery exists: an error line, and the player stays in the camp.
        ASSERT_FALSE(engine::Log::errors().empty());
        EXPECT_EQ(engine::Log::errors().front(), "Scene 'EventViewerUI' does not exist yet");
        EXPECT_TRUE(engine::SceneManager::isLoaded("Home"));
    }
}

// Each stand is tried twice with the same setup: confirms while the window is open must do
// nothing, and one confirm after it closes must act. The second half shows that the first passed
// because of the window and not because the stand was never reached.
TEST_F(GameHub, NothingBehindTheOpenOptionsWindowActsOnAConfirm) {
    // Escape opens the options over the camp; Z, Enter, Space or pad A (a
    // tick of a box) belong to the window, not to what the player stands on.
    struct Case {
        const char* stand;
        // A function and not a pointer, because each case builds its own GameRun and the object
        // exists only after that.
        std::function<engine::Behaviour*()> find;
        // Looks the state up at the moment of the check; it is asked once with the window open and
        // once after it closed.
        std::function<bool()> acted;
    } cases[] = {
        {"Gate0", [] { return on<StageMoveScript>("Gate0"); }, [] { return !engine::SceneManager::isLoaded("Home"); }},
        {"Picker1", [] { return on<CharacterChangeScript>("Picker1"); },
         [] { return on<CharacterChangeScript>("Picker1")->switchCount > 0; }},
        {"Shop", [] { return on<ShopScript>("Shop"); }, [] { return on<ShopScript>("Shop")->m_window->IsOpen(); }},
        {"Gallery", [] { return on<EventViewerMoveScript>("Gallery"); },
         [] { return !engine::SceneManager::isLoaded("Home"); }},
    };
    const engine::Key confirms[] = {engine::Key::Z, engine::Key::Return, engine::Key::Space};
    for (const Case& c : cases) {
        GameRun run("Home");
        testing_support::InputFeed feed;
        engine::Behaviour* stand = c.find();
        ASSERT_NE(stand, nullptr) << c.stand;
        // The player is put on the stand before the window opens, so the stand is already waiting
        // for a confirm when the keys arrive.
        step(run, stand, true);
        feed.tapKey(engine::Key::Escape);
        OptionWindowScript* options = run.gm().m_optionScript;
        ASSERT_TRUE(options && options->IsOpen()) << c.stand;
        for (engine::Key k : confirms) feed.tapKey(k);
        // Press and release are queued for separate frames, so one frame sees the button go down
        // and a later one sees it come up.
        feed.onNextFrame([] { engine::Input::setPadButton(engine::PadButton::A, true); });
        run.frames(1);
        feed.onNextFrame([] { engine::Input::setPadButton(engine::PadButton::A, false); });
        // The extra frames give a scene change time to show, since a load appears a frame after
        // the confirm that asked for it.
        run.frames(3);
        ASSERT_FALSE(c.acted()) << c.stand;
        // Closed again, the same confirm reaches the stand.
        feed.tapKey(engine::Key::Escape);
        ASSERT_FALSE(options->IsOpen()) << c.stand;
        EXPECT_EQ(engine::Time::timeScale(), GameManager::baseTimeScale);
        feed.tapKey(engine::Key::Z);
        run.frames(1);
        EXPECT_TRUE(c.acted()) << c.stand;
    }
}

// The open window holds the time scale at 0. If the camp goes away before the window is closed,
// the scale still has to return to its base value.
TEST_F(GameHub, ASceneLeftWithTheOptionsOpenGivesTheTimeBackAndTheIntroCardEnds) {
    GameRun run("Home");
    testing_support::InputFeed feed;
    feed.tapKey(engine::Key::Escape);
    ASSERT_TRUE(run.gm().m_optionScript->IsOpen());
    ASSERT_EQ(engine::Time::timeScale(), 0);
    // A load already on its way when the window opened (a gate taken in the
    // same frame) takes the camp away with the window still open.
    engine::SceneManager::loadScene("ending");
    run.frames(2);
    EXPECT_EQ(engine::Time::timeScale(), GameManager::baseTimeScale);
    // At 60 frames a second the 2.4 s card takes 144 frames, so 150 more leave a small margin for
    // the load of the stage.
    run.frames(150);
    EXPECT_TRUE(engine::SceneManager::isLoaded("Stage1")) << "2.4 s of intro card, then the stage";
}

TEST_F(GameHub, TheTwentiethKillOfALiveRunUnlocksThePotatoOnce) {
    GameRun run("Stage1");
    testing_support::quietStage(run.gm());
    auto& settings = engine::SettingsStore::global();
    EXPECT_EQ(settings.getInt(SaveKeys::MyData), 1) << "a fresh install creates the keys";
    EXPECT_TRUE(settings.hasKey(SaveKeys::UnlockPotato));
    EXPECT_EQ(settings.getInt(SaveKeys::UnlockPotato), 0);
    // The one new notice is counted from here.
    const size_t before = notices().size();
    auto* manager = engine::SceneManager::findComponent<AchiveManager>();
    ASSERT_NE(manager, nullptr);

    // The kill count is set by hand on both sides of the limit: 19 earns nothing, 20 grants, and
    // 21 must not grant again.
    run.gm().kill = 19;
    run.frames(1);
    EXPECT_EQ(settings.getInt(SaveKeys::UnlockPotato), 0);
    run.gm().kill = 20;
    run.frames(1);
    EXPECT_EQ(settings.getInt(SaveKeys::UnlockPotato), 1);
    ASSERT_EQ(notices().size(), before + 1);
    EXPECT_EQ(notices().back()["frame"], engine::Time::frameCount()) << "granted in the frame of the kill";
    EXPECT_TRUE(manager->uiNotice->activeSelf());
    // The notice has one child per achievement: the first is the potato's, and the other must stay
    // hidden.
    EXPECT_TRUE(manager->uiNotice->transform().child(0)->object()->activeSelf());
    EXPECT_FALSE(manager->uiNotice->transform().child(1)->object()->activeSelf());
    run.gm().kill = 21;
    run.frames(1);
    EXPECT_EQ(notices().size(), before + 1) << "granted once";

    // Five seconds of real time, even with the run stopped.
    engine::Time::setTimeScale(0);
    // Five seconds are 300 frames from the grant. One frame went by with the 21st kill, so 297
    // more reach frame 298 with the notice still up, and two more reach 300, where it is gone.
    run.frames(297);
    EXPECT_TRUE(manager->uiNotice->activeSelf());
    run.frames(2);
    EXPECT_FALSE(manager->uiNotice->activeSelf());
}

// Both goals are met in each refused situation (run not live, title mode, hub), so what holds the
// grant back is the situation and not a missing kill or second.
TEST_F(GameHub, OnlyALiveRunOfThePlayerEarnsAnything) {
    GameRun run("Stage1");
    testing_support::quietStage(run.gm());
    auto& settings = engine::SettingsStore::global();
    GameManager& gm = run.gm();

    gm.isLive = false;  // after a defeat
    gm.kill = 30;
    gm.gameTime = gm.maxGameTime + 1;
    run.frames(1);
    EXPECT_EQ(settings.getInt(SaveKeys::UnlockPotato), 0);
    EXPECT_EQ(settings.getInt(SaveKeys::UnlockBean), 0);

    // The kills and the time from above still stand; only the reason for refusing changes.
    GameManager::isTitleMode = true;  // the run behind the title
    gm.isLive = true;
    run.frames(1);
    EXPECT_EQ(settings.getInt(SaveKeys::UnlockPotato), 0);
    EXPECT_EQ(settings.getInt(SaveKeys::UnlockBean), 0);
    GameManager::isTitleMode = false;

    // With no kills left only the bean can be earned, which keeps the two achievements apart.
    gm.kill = 0;
    // One frame adds about 0.017 s, so the clock goes from just under the stage time to just over
    // it without ever being equal. A check for equality would miss the bean.
    gm.gameTime = gm.maxGameTime - 0.001f;  // the clock steps past the stage time this frame
    run.frames(1);
    EXPECT_EQ(settings.getInt(SaveKeys::UnlockBean), 1) << "reaching or passing the stage time counts";
    EXPECT_EQ(settings.getInt(SaveKeys::UnlockPotato), 0);

    // The hub's clock runs on while the player walks: it never counts.
    unlock(0, 0);
    engine::SceneManager::loadScene("Home");
    run.frames(2);
    // Goes through the static instance because gm refers to the stage's manager, which was
    // replaced when the camp loaded.
    GameManager::instance->gameTime = GameManager::instance->maxGameTime + 5;
    GameManager::instance->kill = 25;
    run.frames(1);
    EXPECT_EQ(settings.getInt(SaveKeys::UnlockBean), 0);
    EXPECT_EQ(settings.getInt(SaveKeys::UnlockPotato), 0);
}

TEST_F(GameHub, TheHubShowsEachUnlockedPickerAndKeepsStoredAchievements) {
    GameRun run("Home");
    struct Case {
        // The middle case has the bean without the potato, which shows that each picker follows
        // its own key.
        int potato, bean;
    } cases[] = {{0, 0}, {0, 1}, {1, 1}};
    for (const Case& c : cases) {
        unlock(c.potato, c.bean);
        reloadHome(run);
        auto& s = engine::SettingsStore::global();
        EXPECT_EQ(s.getInt(SaveKeys::UnlockBean), c.bean) << "an existing store is left as it is";
        // Same order as the manager's two lists: index 0 is the potato with Picker2, index 1 the
        // bean with Picker3.
        const int earned[2] = {c.potato, c.bean};
        auto* manager = engine::SceneManager::findComponent<AchiveManager>();
        ASSERT_NE(manager, nullptr);
        ASSERT_EQ(manager->lockCharacter.size(), 2u);
        for (int i = 0; i < 2; ++i) {
            engine::SceneObject* shadow = manager->lockCharacter[i];
            engine::SceneObject* picker = manager->unlockCharacter[i];
            EXPECT_EQ(picker->name(), "Picker" + std::to_string(i + 2));
            EXPECT_EQ(picker->activeSelf(), earned[i] == 1) << "picker " << i + 2;
            // The placeholder is the exact opposite of its picker, so one of the two stands in the
            // camp in each case.
            EXPECT_EQ(shadow->activeSelf(), earned[i] != 1) << "placeholder " << i + 2;
        }
    }
    // Without "MyData" the keys start over.
    engine::SettingsStore::global().deleteKey(SaveKeys::MyData);
    reloadHome(run);
    EXPECT_EQ(engine::SettingsStore::global().getInt(SaveKeys::UnlockPotato), 0);
    EXPECT_EQ(engine::SettingsStore::global().getInt(SaveKeys::UnlockBean), 0);
}
