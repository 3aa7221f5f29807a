// The options window's way on: what it offers where, giving up a run,
// quitting only after asking, and back to the title from the camp.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Core/GameManager.h"
#include "Core/Wallet.h"
#include "Options/OptionWindowScript.h"
#include "Options/PauseMenuScript.h"
#include "Run/Result.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/UIButton.h"
#include "support/GameRun.h"

using namespace Quillbrook::Mirelight;
using testing_support::GameRun;

namespace {
// A key pressed in the next frame, let go in the one after (after the
// platform's input, so its edge counts).
class KeyFeed : public engine::EngineSystem {
public:
    // Keyed by frame number. Entries are never erased, and they need not be, because the frame
    // count moves past them.
    std::map<int64_t, std::pair<engine::Key, bool>> at;
    // The engine is handed a pointer to this object, so the destructor has to take it back. The
    // tests declare the feed after their GameRun, which means it is destroyed and unregistered
    // first.
    KeyFeed() { engine::Engine::addSystem(this); }
    ~KeyFeed() override { engine::Engine::removeSystem(this); }
    int order() const override { return -1000; }
    void beginFrame() override {
        // A frame without an entry leaves the key state alone, so a key stays down until its
        // release entry comes up.
        if (auto it = at.find(engine::Time::frameCount()); it != at.end())
            engine::Input::setKey(it->second.first, it->second.second);
    }
    // Schedules from the next frame, since the current one has already begun. With the count at
    // 100, the key goes down in frame 101 and up in 102; the two frames run here play both, so the
    // key is up again on return.
    void press(GameRun& run, engine::Key k) {
        const int64_t f = engine::Time::frameCount() + 1;
        at[f] = {k, true};
        at[f + 1] = {k, false};
        run.frames(2);
    }
};

// Gives the button names in the order the report lists them, so a comparison with a vector checks
// the order as well as the set.
std::vector<std::string> shown(OptionWindowScript& w) {
    std::vector<std::string> out;
    // Kept in a named variable because the loop below walks a reference into it; taken straight
    // from the call, the JSON could be gone before the first step.
    const nlohmann::json state = w.m_pause->reportState();
    for (const auto& b : state["buttons"]) out.push_back(b);
    return out;
}

OptionWindowScript& openOptions(GameRun& run) {
    OptionWindowScript* w = run.gm().m_optionScript;
    EXPECT_NE(w, nullptr);
    w->Open();
    // Callers read the report and click buttons right after this, so the window gets two frames
    // first.
    run.frames(2);
    return *w;
}
}  // namespace

TEST(GamePauseMenu, OffersTheWayOnOfThePlaceAndNoQuitWhereThePageCannotClose) {
    struct Case {
        const char* scene;
        bool canQuit;
        std::vector<std::string> want;
    };
    // The scene decides between resume with giveUp and title alone; the flag does no more than add
    // or drop quit at the end.
    const Case cases[] = {
        {"Stage1", true, {"resume", "giveUp", "quit"}},
        {"Stage1", false, {"resume", "giveUp"}},
        {"Home", true, {"title", "quit"}},
        {"Home", false, {"title"}},
    };
    for (const Case& c : cases) {
        GameRun run(c.scene);
        // The flag is static and would carry over from the case before, so it is set for every
        // case, and before the window opens.
        PauseMenuScript::s_canQuit = c.canQuit;
        run.frames(5);
        EXPECT_EQ(shown(openOptions(run)), c.want) << c.scene << (c.canQuit ? "" : " in a browser");
    }
}

TEST(GamePauseMenu, TheTitleOffersNoWayOnAndABrowserNoExit) {
    for (bool canQuit : {true, false}) {
        GameRun run("Boot");
        // Set before the title scene loads, so the exit button is judged under this value from the
        // start.
        PauseMenuScript::s_canQuit = canQuit;
        engine::SceneManager::loadScene("Title");
        run.frames(10);
        auto* title = engine::SceneManager::findObject("TitleCanvas");
        ASSERT_NE(title, nullptr);
        engine::Transform* exit = title->transform().find("Buttons/Menu/ExitButton");
        ASSERT_NE(exit, nullptr);
        EXPECT_EQ(exit->object()->activeSelf(), canQuit);
        auto* options = engine::SceneManager::findComponent<OptionWindowScript>(true);
        ASSERT_NE(options, nullptr);
        options->Open();
        run.frames(2);
        // Holds for both values of the flag: on the title even a game that can quit lists no quit
        // here, as the exit button is in the title's own menu.
        EXPECT_TRUE(options->m_pause->reportState()["buttons"].empty());
    }
}

TEST(GamePauseMenu, GivingUpAsksThenEndsTheRunAsALossAndKeepsTheCoins) {
    GameRun run("Stage1");
    testing_support::quietStage(run.gm());
    run.frames(5);
    // A known amount before giving up, compared again once the loss is shown.
    Wallet::Money = 120;
    OptionWindowScript& w = openOptions(run);
    PauseMenuScript& pause = *w.m_pause;

    // Asked, then cancelled (cancel takes the question, not the window).
    KeyFeed keys;
    // The click merely raises the question. X then has to be used up by that question, because if
    // the same press also reached the window, IsOpen below would be false.
    pause.m_giveUpButton->click();
    EXPECT_TRUE(pause.IsAsking());
    keys.press(run, engine::Key::X);
    EXPECT_FALSE(pause.IsAsking());
    EXPECT_TRUE(w.IsOpen()) << "the first cancel takes the question away only";
    EXPECT_TRUE(run.gm().isLive);

    // Asked again, and answered.
    pause.m_giveUpButton->click();
    // Answering yes closes the window within the click itself, with no frame in between; the
    // result panel follows later.
    pause.m_yesButton->click();
    EXPECT_FALSE(w.IsOpen());
    run.frames(60);  // the half second before the panel
    // An assertion that stops the test, as the panel's report means nothing while the panel is not
    // up.
    ASSERT_TRUE(run.gm().uiResult->object()->activeInHierarchy());
    EXPECT_EQ(run.gm().uiResult->reportState()["title"], "lose");
    EXPECT_FALSE(run.gm().isLive);
    EXPECT_EQ(Wallet::Money, 120) << "the coins found stay";
}

// Three answers in turn: Escape, no, then yes. The first two must leave no quit request behind,
// and since neither closes the window, the quit button can be clicked again without reopening it.
TEST(GamePauseMenu, QuitAsksFirstAndEscapeTakesTheQuestionAway) {
    GameRun run("Stage1");
    testing_support::quietStage(run.gm());
    run.frames(5);
    OptionWindowScript& w = openOptions(run);
    KeyFeed keys;
    w.m_pause->m_quitButton->click();
    EXPECT_FALSE(engine::Application::quitRequested()) << "not at once";
    keys.press(run, engine::Key::Escape);
    EXPECT_TRUE(w.IsOpen()) << "Escape answers the question before it closes the window";
    EXPECT_FALSE(w.m_pause->IsAsking());
    w.m_pause->m_quitButton->click();
    w.m_pause->m_noButton->click();
    EXPECT_FALSE(engine::Application::quitRequested());
    // Yes comes last, so the earlier checks for no request are made before one exists.
    w.m_pause->m_quitButton->click();
    w.m_pause->m_yesButton->click();
    EXPECT_TRUE(engine::Application::quitRequested());
}

TEST(GamePauseMenu, TheCampGoesBackToTheTitle) {
    GameRun run("Home");
    run.frames(5);
    OptionWindowScript& w = openOptions(run);
    // Unlike giving up and quitting, this click needs no answer to a question: one click and three
    // frames swap the scenes, and the camp must be unloaded, not left under the title.
    w.m_pause->m_titleButton->click();
    run.frames(3);
    EXPECT_TRUE(engine::SceneManager::isLoaded("Title"));
    EXPECT_FALSE(engine::SceneManager::isLoaded("Home"));
}
