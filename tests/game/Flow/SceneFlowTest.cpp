// The screens between runs, in the game itself: boot, title with its live
// stage and windows, continue screen, intro card and credits.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "Core/BootScript.h"
#include "Core/GameManager.h"
#include "Core/SaveKeys.h"
#include "Core/SceneFlow.h"
#include "Data/AssetLookup.h"
#include "Data/FlowAssets.h"
#include "EndingMover.h"
#include "EndingMover2.h"
#include "Events/EventStillScript.h"
#include "Flow/SceneMoverScript.h"
#include "Flow/TitleScript.h"
#include "Flow/TitleWalker.h"
#include "Items/LevelUp.h"
#include "Options/GameOptionScript.h"
#include "Options/OptionWindowScript.h"
#include "Options/PauseMenuScript.h"
#include "Run/Player.h"
#include "Run/Result.h"
#include "engine/core/Application.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/storage/SaveStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "support/GameRun.h"
#include "support/InputFeed.h"

using namespace Quillbrook::Mirelight;
using testing_support::GameRun;

namespace {
// Keys pressed and released at the start of a frame, where the platform's events go.
struct KeyFeed : engine::EngineSystem {
    // Key changes waiting for the next frame. beginFrame hands them to Input in the order they
    // were queued and then empties the list, so a queued change is delivered once.
    std::vector<std::pair<engine::Key, bool>> next;
    // Registers a raw pointer to itself, so the feed must be unregistered before it dies. The
    // tests declare it after their GameRun, which means it is destroyed, and so removed, before
    // the run is.
    KeyFeed() { engine::Engine::addSystem(this); }
    ~KeyFeed() override { engine::Engine::removeSystem(this); }
    // The very low order puts this system ahead of the ordinary ones, so the game's scripts see
    // the key change in the same frame it is fed.
    int order() const override { return -100000; }
    void beginFrame() override {
        for (auto [k, down] : next) engine::Input::setKey(k, down);
        next.clear();
    }
    // Down in the coming frame, up in the one after.
    void tap(GameRun& run, engine::Key k) {
        // Press and release need a frame each. Fed together, the key would be down and up again
        // before a script could look at it. A tap therefore moves the game on by two frames, which
        // the timing checks below have to allow for.
        next.push_back({k, true});
        run.frames(1);
        next.push_back({k, false});
        run.frames(1);
    }
};

template <class T>
T* find() {
    return engine::SceneManager::findComponent<T>(true);
}

// Gives an empty string for a button without a child named "Label". Where that child exists it
// must carry a UIText, since the component is used without a check.
std::string labelOf(engine::UIButton* b) {
    engine::Transform* l = b->object()->transform().find("Label");
    return l ? l->object()->getComponent<engine::UIText>()->text() : "";
}

// Where a load of "Home" leads today: the hub, or its stand-in while it is not built.
std::string home() { return SceneFlow::Resolve("Home"); }
}  // namespace

// Each kind of press gets a game of its own. Thirty idle frames first show that the boot screen
// does not leave by itself, then a single press fed at the start of a frame must bring the title
// within two frames.
TEST(GameSceneFlow, BootScreenLeavesForTheTitleOnTheFirstPressOfAnyKind) {
    struct Case {
        const char* what;
        std::function<void()> press;
    } cases[] = {
        {"primary mouse button", [] { engine::Input::setMouseButton(0, true); }},
        {"first touch",
         [] {
             engine::Input::setTouch(3, {100, 100}, engine::TouchPhase::Began);
         }},
        {"a key", [] { engine::Input::setKey(engine::Key::Space, true); }},
        {"a pad button", [] { engine::Input::setPadButton(engine::PadButton::Start, true); }},
    };
    for (auto& c : cases) {
        GameRun run("Boot");
        run.frames(30);
        EXPECT_TRUE(engine::SceneManager::isLoaded("Boot")) << c.what;
        struct Press : engine::EngineSystem {
            std::function<void()> fn;
            int order() const override { return -100000; }
            void beginFrame() override {
                if (fn) fn();
                // Clearing the function makes the press a one-off: the second of the two frames
                // that follow must not press again on the newly loaded title.
                fn = nullptr;
            }
        } press;
        press.fn = c.press;
        engine::Engine::addSystem(&press);
        run.frames(2);
        // The system lives on this iteration's stack, so it has to leave the engine before the
        // closing brace destroys it.
        engine::Engine::removeSystem(&press);
        EXPECT_TRUE(engine::SceneManager::isLoaded("Title")) << c.what;
        EXPECT_FALSE(engine::SceneManager::isLoaded("Boot")) << c.what;
        // The presses above are not released, and Input is shared by the whole process. Without
        // the reset, the next case would start with this one's key, button or touch still held.
        engine::Input::reset();
    }
}

TEST(GameSceneFlow, TitlePlaysAStageBehindItselfThatWalksAndNeverEnds) {
    engine::SaveStore::resetGlobal();
    GameRun run("Title");
    run.frames(2);
    ASSERT_TRUE(engine::SceneManager::isLoaded("Stage1"));
    GameManager& gm = run.gm();
    EXPECT_TRUE(GameManager::isTitleMode);
    ASSERT_NE(gm.player->m_autoWalker, nullptr);
    // Its run display is hidden and out of reach; the title's menu has the selection.
    auto* stageCanvas = engine::SceneManager::findObject("Canvas")->getComponent<engine::Canvas>();
    EXPECT_FALSE(stageCanvas->enabled());
    auto* title = find<TitleScript>();
    EXPECT_EQ(engine::UIEventSystem::selected(), title->m_button);
    EXPECT_EQ(title->m_buttons.size(), 6u);

    engine::Vec3 start = gm.player->transform().position();
    gm.player->isInvinsible = false;
    gm.health = 1;  // one touch would end a normal run
    // Half a minute at 60 frames a second, long enough for enemies to reach a character with one
    // health point, for weapons to kill and for levels to be gained.
    run.frames(1800);
    engine::Vec3 end = gm.player->transform().position();
    EXPECT_GT(std::hypot(end.x - start.x, end.y - start.y), 10.0f) << "the character walks by itself";
    EXPECT_GT(gm.kill, 0) << "its weapons fire";
    EXPECT_FALSE(gm.uiResult->object()->activeSelf());
    EXPECT_EQ(gm.uiLevelUp->shownCount, 0) << "levels are taken without the window";
    // The run's clock still reads zero after 1800 frames, so nothing that waits for a game time
    // can come due behind the menu.
    EXPECT_EQ(gm.gameTime, 0.0f);
    EXPECT_TRUE(gm.isLive);
    EXPECT_FALSE(gm.isBossMode);

    // The ground lies around where the camera looks, which keeps the character
    // off to the side of the menu: no bare edge in the view.
    const engine::Vec3 p = gm.player->transform().position(), g = gm.GroundCenter();
    const engine::Vec3 cam = gm.m_camera->transform().position();
    // The two distances belong together: within 1 unit of the camera but more than 5 from the
    // character shows that the ground follows the camera. Either check alone would also pass if
    // the two stood in the same place.
    EXPECT_LT(std::hypot(g.x - cam.x, g.y - cam.y), 1.0f);
    EXPECT_GT(std::hypot(g.x - p.x, g.y - p.y), 5.0f);
}

TEST(GameSceneFlow, TitleWalkerTurnsAwayFromTheCrowd) {
    TitleWalker walker;
    // An enemy right of the character, one above: after a few steps the
    // heading points down and to the left, whatever the wandering does.
    const engine::Vec2 crowd[] = {{1.5f, 0}, {0, 1.5f}};
    engine::Vec2 d{};
    // The walker keeps its heading between calls, so the same crowd is given 40 times and only the
    // last heading is checked. Straight away from both enemies would be about (-0.71, -0.71); the
    // limit of -0.3 on each axis leaves room for the wandering.
    for (int i = 0; i < 40; ++i) d = walker.Steer({0, 0}, crowd, 2);
    EXPECT_LT(d.x, -0.3f);
    EXPECT_LT(d.y, -0.3f);
    // The heading is a direction of length 1, so the character's speed does not depend on how
    // crowded the field is. The loop below asks the same with no enemies and a null list.
    EXPECT_NEAR(d.length(), 1.0f, 1e-3f);
    // Alone on the field it keeps walking.
    for (int i = 0; i < 200; ++i) EXPECT_NEAR(walker.Steer({0, 0}, nullptr, 0).length(), 1.0f, 1e-3f);
}

TEST(GameSceneFlow, ZOnTheTitleGoesHomeAsTheStartButtonDoesButNotFromAWindow) {
    // The start button and the Z key must have the same outcome, so both go through the same
    // checks, each from a fresh title.
    for (bool byButton : {false, true}) {
        GameRun run("Title");
        run.frames(2);
        KeyFeed keys;
        auto* title = find<TitleScript>();
        if (byButton) title->m_button->click();
        else keys.tap(run, engine::Key::Z);
        // A click only asks for the new scene; a frame has to pass before the title is gone and
        // the next scene stands. After the key tap this frame is merely one more.
        run.frames(1);
        EXPECT_FALSE(engine::SceneManager::isLoaded("Title"));
        EXPECT_TRUE(engine::SceneManager::isLoaded(home()));
        EXPECT_FALSE(GameManager::isTitleMode) << "the hub, or its stand-in, ends title mode";
    }
    GameRun run("Title");
    run.frames(2);
    KeyFeed keys;
    auto* title = find<TitleScript>();
    // As a keyboard player opens it: the cursor on the button, then submit.
    engine::UIEventSystem::setSelected(title->m_specialThanksButton);
    title->m_specialThanksButton->click();
    // Opening the window moves the selection to its close button. That is what lets the Z below
    // close the window, since a submit goes to whatever is selected.
    EXPECT_EQ(engine::UIEventSystem::selected(), title->m_specialThanksCancelButton);
    // Z presses the window's close button, and only that.
    keys.tap(run, engine::Key::Z);
    // Two more frames give a wrongly started scene change time to show: the title also listens for
    // Z as its start key, and the same press must not both close the window and leave.
    run.frames(2);
    EXPECT_TRUE(engine::SceneManager::isLoaded("Title"));
    EXPECT_FALSE(title->m_specialThanksWindow->activeSelf());
    EXPECT_EQ(engine::UIEventSystem::selected(), title->m_specialThanksButton) << "the cursor returns";
    // Escape closes a window too.
    title->m_specialThanksButton->click();
    keys.tap(run, engine::Key::Escape);
    EXPECT_FALSE(title->m_specialThanksWindow->activeSelf());
    EXPECT_TRUE(engine::SceneManager::isLoaded("Title"));
    // A window that hides itself (the options window closes on its own keys)
    // gives the cursor back to the menu all the same.
    title->m_specialThanksButton->click();
    // Hiding the window directly passes by its close button, so no click tells the menu about it.
    // The title has to notice by itself, which is why a frame runs before the selection is
    // checked.
    title->m_specialThanksWindow->setActive(false);
    run.frames(1);
    EXPECT_EQ(engine::UIEventSystem::selected(), title->m_specialThanksButton);
    EXPECT_TRUE(title->m_button->navigable());
}

TEST(GameSceneFlow, LinkWindowOpensNothingOnCancelAndStaysOpenAfterConfirm) {
    GameRun run("Title");
    run.frames(2);
    auto* title = find<TitleScript>();
    EXPECT_FALSE(title->m_checkWindow->activeSelf());
    // The list of opened links may already hold entries, so cancelling is checked against this
    // count and not against zero.
    const size_t before = engine::Application::openedLinks().size();
    struct Case {
        engine::UIButton* button;
        const std::string& url;
        const char* japanese;
    } cases[] = {{title->m_twitter, FlowAssets::projectPage(), "プロジェクトページ"},
                 {title->m_bugReportButton, FlowAssets::feedbackPage(), "フィードバック"}};
    for (auto& c : cases) {
        c.button->click();
        EXPECT_TRUE(title->m_checkWindow->activeSelf());
        EXPECT_NE(title->m_checkWindowText->text().find(c.japanese), std::string::npos)
            << title->m_checkWindowText->text();
        // Cancel must close the window and leave the list of links as long as it was. The second
        // loop takes the other way, where confirm adds the link.
        title->m_checkCancelWindow->click();
        EXPECT_FALSE(title->m_checkWindow->activeSelf());
        EXPECT_EQ(engine::Application::openedLinks().size(), before);
    }
    for (auto& c : cases) {
        c.button->click();
        title->m_checkEnterWindow->click();
        EXPECT_TRUE(title->m_checkWindow->activeSelf());
        ASSERT_FALSE(engine::Application::openedLinks().empty());
        EXPECT_EQ(engine::Application::openedLinks().back(), c.url);
        // Confirm leaves the window standing, so it is closed here by hand before the next button
        // opens it again with its own message.
        title->m_checkCancelWindow->click();
    }
    // The language of the message follows the options.
    GameManager::laungage = 1;
    title->m_twitter->click();
    EXPECT_EQ(title->m_checkWindowText->text(), "Open Mirelight's project page in your browser?");
    title->m_checkCancelWindow->click();
    // Exit asks nothing.
    title->m_exitButton->click();
    EXPECT_FALSE(title->m_checkWindow->activeSelf());
    EXPECT_TRUE(engine::Application::quitRequested());
}

TEST(GameSceneFlow, AFailedBrowserOnlyLogsALine) {
    // The failure below is expected, so its log line is kept off the console. Echo, opener and
    // application state are process-wide and are put back at the end for the tests that follow.
    engine::Log::setEcho(false);
    engine::Application::reset();
    engine::Application::setHeadless(false);
    // Stands in for a platform without a browser: the opener reports failure by returning false,
    // and openURL is expected to pass that on to its caller.
    engine::Application::setUrlOpener([](const std::string&) { return false; });
    engine::Log::clear();
    EXPECT_FALSE(engine::Application::openURL("https://quillbrook.example/"));
    ASSERT_FALSE(engine::Log::lines().empty());
    EXPECT_NE(engine::Log::lines().back().text.find("No browser"), std::string::npos);
    // The message belongs among the plain lines. Logged as an error it would also count as one
    // wherever errors are collected.
    EXPECT_TRUE(engine::Log::errors().empty());
    engine::Application::setUrlOpener(nullptr);
    engine::Application::reset();
    engine::Log::setEcho(true);
}

namespace {
// The continue screen of an event scene: it comes with the event's last
// still, so the story is turned to its end first.
SceneMoverScript* continueScreen(GameRun& run) {
    // Scenes without stills, such as the test event registered further down, skip this step and go
    // straight to the wait. The last still has the index Count() - 1.
    if (auto* stills = find<EventStillScript>()) stills->ShowStill(stills->Count() - 1);
    // The screen arrives with an additive scene load, which takes effect over the following
    // frames, so up to five are run. If it still has not come the result is null, and callers must
    // assert on that.
    for (int i = 0; i < 5 && !find<SceneMoverScript>(); ++i) run.frames(1);
    return find<SceneMoverScript>();
}
}  // namespace

TEST(GameSceneFlow, ContinueScreenIgnoresInputForTwoSecondsThenFadesOutAndLeaves) {
    GameRun run("4_0_n");
    engine::Time::setTimeScale(0);  // as the result panel leaves it
    SceneMoverScript* mover = continueScreen(run);
    ASSERT_NE(mover, nullptr);
    KeyFeed keys;
    run.frames(1);
    // The screen restores the game's base time scale by itself. Without that, a clock stopped by
    // the panel before it would still be stopped in the scenes that follow.
    EXPECT_EQ(engine::Time::timeScale(), GameManager::baseTimeScale);
    // The fade eases by a tenth of the way every frame.
    const float a0 = mover->m_fadeImage->color().a;
    run.frames(1);
    // Each frame keeps nine tenths of the remaining darkness: an alpha of 0.5 becomes 0.45, then
    // 0.405.
    EXPECT_NEAR(mover->m_fadeImage->color().a, a0 * 0.9f, 1e-4f);

    while (mover->m_elapsedTime < 1.5f) run.frames(1);
    // Two taps take four frames, about 0.07 s, so from 1.5 s both still fall well inside the two
    // ignored seconds.
    keys.tap(run, engine::Key::Z);
    keys.tap(run, engine::Key::X);
    EXPECT_FALSE(mover->m_isGo) << "input in the first 2 seconds is ignored";
    EXPECT_FALSE(mover->m_text->enabled());
    while (mover->m_elapsedTime <= 2.0f) run.frames(1);
    // The loop above ends on the first frame past 2 s; one more frame lets the screen act on that
    // time before the prompt is checked.
    run.frames(1);
    EXPECT_TRUE(mover->m_text->enabled()) << "the prompt shows after 2 seconds";
    keys.tap(run, engine::Key::X);
    ASSERT_TRUE(mover->m_isGo);
    // The key press sets the clock back to zero and the tap's second frame adds about 0.017 s, so
    // a value under 0.1 can only come from a restart; without one it would read more than 2.
    EXPECT_LT(mover->m_elapsedTime, 0.1f) << "the clock restarts for the fade-out";
    // One second of fading to black, then the next scene.
    int frames = 0;
    while (engine::SceneManager::isLoaded("EventUI") && frames < 200) run.frames(1), ++frames;
    // One second is 60 frames, give or take the frames already spent inside the tap and the one in
    // which the scene change takes effect. The limit of 200 in the loop keeps a stuck screen from
    // hanging the test.
    EXPECT_GE(frames, 59);
    EXPECT_LE(frames, 62);
}

TEST(GameSceneFlow, ContinueScreenTakesEveryConfirmAndCancelTheResultPanelTakes) {
    using engine::Input;
    using engine::Key;
    struct Case {
        const char* what;
        std::function<void(bool)> press;
    } cases[] = {
        {"Z", [](bool d) { Input::setKey(Key::Z, d); }},
        {"Enter", [](bool d) { Input::setKey(Key::Return, d); }},
        {"keypad Enter", [](bool d) { Input::setKey(Key::KeypadEnter, d); }},
        {"Space", [](bool d) { Input::setKey(Key::Space, d); }},
        {"X", [](bool d) { Input::setKey(Key::X, d); }},
        {"Escape", [](bool d) { Input::setKey(Key::Escape, d); }},
        {"Backspace", [](bool d) { Input::setKey(Key::Backspace, d); }},
        {"pad A", [](bool d) { Input::setPadButton(engine::PadButton::A, d); }},
        {"pad B", [](bool d) { Input::setPadButton(engine::PadButton::B, d); }},
        {"click", [](bool d) { Input::setMouseButton(0, d); }},
        {"right click", [](bool d) { Input::setMouseButton(1, d); }},
        {"tap",
         [](bool d) {
             Input::setTouch(1, {100, 100}, d ? engine::TouchPhase::Began : engine::TouchPhase::Ended);
         }},
    };
    for (const Case& c : cases) {
        GameRun run("4_0_n");
        SceneMoverScript* mover = continueScreen(run);
        ASSERT_NE(mover, nullptr) << c.what;
        testing_support::InputFeed feed;
        // Puts the screen's clock past the two ignored seconds, so the one frame below is enough
        // for the press to count.
        mover->m_elapsedTime = 2.5f;
        feed.onNextFrame([&] { c.press(true); });
        run.frames(1);
        EXPECT_TRUE(mover->m_isGo) << c.what;
        // Input outlives this run, so the key, button or touch is let go here; otherwise the next
        // case would begin with it held and its own press would not be the only one.
        c.press(false);
    }
}

TEST(GameSceneFlow, NoScreenBetweenTheRunsWaitsOnAStoppedClock) {
    // A time scale of 0 left behind (a window open as its scene went) or set
    // while the screen shows: each still ends and leads on.
    struct Case {
        const char* scene;
        const char* next;
        // Upper limits in frames, a little above what each screen needs: the card's 2.4 s are 144
        // frames and the credits' 10 s are 600. The loop below stops as soon as the next scene is
        // loaded.
        int frames;
    } cases[] = {{"ending", "Stage1", 150}, {"ending2", "Home", 620}, {"4_0_n", "ending2", 400}};
    for (const Case& c : cases) {
        GameRun run(c.scene);
        engine::Time::setTimeScale(0);
        if (std::string(c.scene) == "4_0_n") {
            SceneMoverScript* mover = continueScreen(run);
            ASSERT_NE(mover, nullptr);
            // The screen has already put the time scale back while it was being waited for, so
            // zero is set again here, and once more after a frame, to stop the clock while the
            // screen shows.
            engine::Time::setTimeScale(0);
            run.frames(1);
            engine::Time::setTimeScale(0);
            // At 60 frames a second these are about 2.17 s, just past the two-second wait. The
            // prompt can only appear if the screen counts time that the time scale does not touch.
            run.frames(130);
            EXPECT_TRUE(mover->m_text->enabled()) << "the prompt came after 2 s";
            // Sets what a confirming press would set: the leaving flag and a clock back at zero
            // for the fade-out.
            mover->m_isGo = true;
            mover->m_elapsedTime = 0;
        }
        run.frames(1);
        engine::Time::setTimeScale(0);
        for (int i = 0; i < c.frames && !engine::SceneManager::isLoaded(SceneFlow::Resolve(c.next)); ++i) run.frames(1);
        EXPECT_TRUE(engine::SceneManager::isLoaded(SceneFlow::Resolve(c.next))) << c.scene;
    }
}

TEST(GameSceneFlow, LastStageVictoryEventLeadsToTheCreditsOnlyTheFirstTime) {
    // Scenes are registered for the whole process, so the static flag keeps a repeated run of this
    // test from registering the same name twice.
    static bool registered = false;
    if (!registered) {
        // An event scene of another stage, reached after a run.
        engine::SceneManager::registerScene("TestEvent_2_0_n",
                                            [](engine::Scene&) { engine::SceneManager::loadSceneAdditive("EventUI"); });
        registered = true;
    }
    struct Case {
        const char* event;
        bool ed1Saved;
        const char* next;
        bool ed1After;
    } cases[] = {
        {"4_0_n", false, "ending2", true},
        {"4_0_n", true, "Home", true},
        {"TestEvent_2_0_n", false, "Home", false},
    };
    for (const Case& c : cases) {
        GameRun run(c.event);
        // Saved after the run has started, so that it lands in this run's store, and before the
        // screen leaves, which is when the choice between credits and hub is made.
        if (c.ed1Saved) engine::SaveStore::global().save(SaveKeys::Ending1, true);
        SceneMoverScript* mover = continueScreen(run);
        ASSERT_NE(mover, nullptr) << c.event;
        mover->m_elapsedTime = 2.5f;
        mover->m_isGo = true;
        mover->m_elapsedTime = 0;
        // The fade-out takes 60 frames; ten more cover the scene change.
        run.frames(70);
        EXPECT_TRUE(engine::SceneManager::isLoaded(SceneFlow::Resolve(c.next))) << c.event;
        EXPECT_FALSE(engine::SceneManager::isLoaded(c.event));
        // Leaving the last stage's event also records the ending, which is why the first case ends
        // with the key present. The other stage's event must not record it, or the credits would
        // be skipped later.
        EXPECT_EQ(engine::SaveStore::global().exists(SaveKeys::Ending1), c.ed1After) << c.event;
    }
}

TEST(GameSceneFlow, IntroCardShowsTheStageAndATipThenStartsTheStage) {
    const std::pair<int, const char*> names[] = {{0, "触手高原"}, {3, "危険細胞ラボ最奥"}};
    for (auto [stage, name] : names) {
        GameRun run("ending", {}, 0, stage);
        auto* card = find<EndingMover>();
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->m_stageIdText->text(), "STAGE " + std::to_string(stage + 1));
        EXPECT_EQ(card->m_stageNameText->text(), name);
        // Searching backwards from position 0 can only match at the very start, so this asks
        // whether the text begins with "Tips" and a line break. Those are 5 bytes, so the size
        // check below demands at least two bytes of tip.
        EXPECT_EQ(card->m_tipsText->text().rfind("Tips\n", 0), 0u);
        EXPECT_GT(card->m_tipsText->text().size(), 6u);
        nlohmann::json shown = SceneFlow::ReportState()["ending"];
        EXPECT_EQ(shown["stage"], stage + 1);
        EXPECT_EQ("Tips\n" + shown["tip"].get<std::string>(), card->m_tipsText->text());
        // 2.4 seconds at 60 frames a second.
        run.frames(142);
        EXPECT_TRUE(engine::SceneManager::isLoaded("ending"));
        // The card's time is 144 frames: after 142 it must still stand, and at 145 the stage must
        // have replaced it.
        run.frames(3);
        EXPECT_TRUE(engine::SceneManager::isLoaded("Stage1"));
        EXPECT_EQ(GameManager::StageId, stage);
    }
    // The card's ride leaves the player's frame rate alone.
    {
        engine::LaunchOptions o;
        o.fps = 30;
        GameRun run("ending", o);
        run.frames(2);
        EXPECT_EQ(engine::Time::targetFrameRate(), 30);
    }
    EXPECT_EQ(EndingMover::StageName(1, 1), "outskirts graveyard");
    EXPECT_EQ(EndingMover::StageName(2, 0), "メカニック研究所");
}

TEST(GameSceneFlow, TipsListPiecesLanguagesAndLineBreaks) {
    // One line without a final line break: the only piece, always chosen.
    EXPECT_EQ(EndingMover::PieceCount("甲,one"), 1u);
    EXPECT_EQ(EndingMover::TipAt("甲,one", 0, 1), "one");
    // The usual list ends with a line break; the empty last piece is never chosen.
    const std::string list = "甲<br>乙,first<br>second\r\n丙,third\n";
    // Two tips and the empty piece behind the final line break make three. The carriage return
    // after "second" must not reach the tip, and each <br> becomes a line break.
    EXPECT_EQ(EndingMover::PieceCount(list), 3u);
    EXPECT_EQ(EndingMover::TipAt(list, 0, 0), "甲\n乙");
    EXPECT_EQ(EndingMover::TipAt(list, 0, 1), "first\nsecond");
    EXPECT_EQ(EndingMover::TipAt(list, 1, 1), "third");
    EXPECT_EQ(EndingMover::TipAt("only japanese\n", 0, 1), "") << "a missing half is empty, not the other language";

    std::string error;
    EXPECT_FALSE(FlowAssets::checkTips("a,b\nc,d,e\n", &error));
    // The message starts with the line at fault, counted from 1: "c,d,e" on the second line has
    // two commas where exactly one is allowed.
    EXPECT_EQ(error.rfind("2:", 0), 0u) << error;
    EXPECT_TRUE(FlowAssets::checkTips("a,b\nc,d", &error)) << "a list without a final line break still reads";
    EXPECT_FALSE(FlowAssets::checkTips("a,b\nno comma\n", &error));

    // The game's own list: every tip in both languages.
    ASSERT_TRUE(FlowAssets::loadMain(assetsRoot(), &error)) << error;
    const std::string& tips = FlowAssets::tipsText();
    // Leaves out the empty piece behind the list's final line break, which holds no tip to check.
    size_t n = EndingMover::PieceCount(tips) - 1;
    EXPECT_GE(n, 15u);
    for (size_t i = 0; i < n; ++i)
        for (int lang : {0, 1}) EXPECT_FALSE(EndingMover::TipAt(tips, i, lang).empty()) << i;
}

TEST(GameSceneFlow, CreditsRollTenSecondsOrFiveWhileHeldOverTheSameDistance) {
    float distance = 0;  // of the roll not held
    // The roll without the key comes first because it fills in the distance that the held roll is
    // compared with.
    for (bool held : {false, true}) {
        GameRun run("ending2");
        auto* roll = find<EndingMover2>();
        ASSERT_NE(roll, nullptr);
        const float y0 = roll->m_t->anchoredPosition().y;
        if (held) engine::Input::setKey(engine::Key::Z, true);
        int frames = 1;
        float y = y0;
        while (engine::SceneManager::isLoaded("ending2") && frames < 1000) {
            // The position is read before each frame because the roll goes away with its scene.
            // The last value thus misses the final step, which the tolerance of 1.5 covers: at 30
            // units a second a frame moves 0.5, or 1 while held.
            y = roll->m_t->anchoredPosition().y;
            run.frames(1);
            ++frames;
        }
        engine::Input::setKey(engine::Key::Z, false);
        EXPECT_NEAR(frames, held ? 301 : 601, 2) << (held ? "held" : "not held");
        // At least 30 units a second, faster where the list is longer than
        // the roll would show; held, the same way in half the time.
        if (!held) distance = y - y0;
        // Ten seconds at 30 units a second are 300 units, the least the list may travel.
        EXPECT_GE(y - y0, 300 - 1.5f);
        EXPECT_NEAR(y - y0, distance, 1.5f);
        EXPECT_TRUE(engine::SceneManager::isLoaded(home()));
    }
}

TEST(GameSceneFlow, CreditsTextListsEveryLibraryAndFontInBothLanguages) {
    std::string error;
    ASSERT_TRUE(FlowAssets::loadMain(assetsRoot(), &error)) << error;
    for (int lang : {0, 1}) {
        std::string all;
        for (const CreditsLine& l : FlowAssets::credits(lang)) all += l.text + "\n";
        for (const char* must : {"Mirelight", "SDL2 - zlib", "SDL2_ttf - zlib", "SDL2_image - zlib", "FreeType",
                                 "HarfBuzz - MIT", "Box2D - MIT", "nlohmann/json", "DotGothic16 - SIL Open Font",
                                 "VL Gothic", "pyftsubset", "fontTools - MIT", "Emscripten - MIT", "licenses/"})
            EXPECT_NE(all.find(must), std::string::npos) << must;
    }
    std::vector<CreditsLine> jp, en;
    // The sample holds one of each kind: a dropped comment, a heading, a line shared by both
    // languages, an empty line that becomes a gap, a line with two halves and a trailing empty
    // line that is dropped. That leaves four entries, and both lists use the same indexes.
    ASSERT_TRUE(FlowAssets::parseCredits("# note\n= 見出し|Heading\nsame\n\n行|line\n\n", jp, en, &error));
    ASSERT_EQ(jp.size(), 4u) << "comments and trailing gaps go";
    EXPECT_EQ(jp[0].kind, CreditsLine::Kind::Heading);
    EXPECT_EQ(jp[0].text, "見出し");
    EXPECT_EQ(en[0].text, "Heading");
    EXPECT_EQ(en[1].text, "same");
    EXPECT_EQ(jp[2].kind, CreditsLine::Kind::Gap);
    EXPECT_EQ(en[3].text, "line");
    // A line has at most one bar between its two languages, so a second one is refused.
    EXPECT_FALSE(FlowAssets::parseCredits("a|b|c\n", jp, en, &error));
}

TEST(GameSceneFlow, TitleAppliesTheSavedOptionsAndOpensAndClosesTheirWindow) {
    GameRun run("Title");
    engine::SaveStore::global().save(SaveKeys::Laungage, "en");
    // The title again, now with English saved: it applies it before its first frame.
    engine::SceneManager::loadScene("Title");
    run.frames(2);
    auto* title = find<TitleScript>();
    ASSERT_NE(title->m_optionWindow, nullptr);
    EXPECT_EQ(GameManager::laungage, 1);
    EXPECT_EQ(labelOf(title->m_button), "Start");
    EXPECT_FALSE(title->m_optionWindow->activeSelf());
    ASSERT_NE(title->m_optionCancelButton, nullptr);
    title->m_optionButton->click();
    EXPECT_TRUE(title->m_optionWindow->activeSelf());
    EXPECT_FALSE(title->m_button->navigable()) << "the menu behind is out of the arrows' reach";
    title->m_optionCancelButton->click();
    // The menu takes its buttons back when it sees the window hidden, so a frame passes between
    // the close and the check.
    run.frames(1);
    EXPECT_FALSE(title->m_optionWindow->activeSelf());
    EXPECT_TRUE(title->m_button->navigable());
    EXPECT_TRUE(engine::SceneManager::isLoaded("Title"));
}

TEST(GameSceneFlow, TheTitlesOptionsShowTheStatusListQuitAndAnswerForTheReport) {
    GameRun run("Title");
    run.frames(2);
    auto* title = find<TitleScript>();
    ASSERT_TRUE(title && title->m_optionWindow);
    auto* options = title->m_optionWindow->getComponent<OptionWindowScript>();
    ASSERT_TRUE(options && options->m_option);
    // Two windows stand now: the title's and the hidden one of the stage behind.
    EXPECT_FALSE(OptionWindowScript::ReportWindow()["shown"]);
    title->m_optionButton->click();
    run.frames(1);
    EXPECT_TRUE(OptionWindowScript::ReportWindow()["shown"]) << "the report follows the window shown";
    GameOptionScript* status = options->m_option;
    ASSERT_FALSE(status->m_textList.empty()) << "built when the window shows, no language change needed";
    ASSERT_NE(status->m_textList[0].first, nullptr);
    EXPECT_EQ(status->m_textList[0].first->text(), GameManager::laungage == 1 ? "max HP" : "最大HP");
    // The way out of the title is its own menu's Exit: the window offers none.
    auto* pause = title->m_optionWindow->getComponentInChildren<PauseMenuScript>(true);
    ASSERT_NE(pause, nullptr);
    EXPECT_EQ(PauseMenuScript::Where(), PauseMenuScript::Place::Title);
    // Passes both when the window has no quit button and when it has one that is hidden, since
    // either way the player is offered none.
    EXPECT_FALSE(pause->m_quitButton && pause->m_quitButton->object()->activeInHierarchy());
    EXPECT_FALSE(engine::Application::quitRequested());
}
