// The options window in a stage run: its rows, what each change stores and
// applies, pausing and resuming the run, the status list, and the saved
// values read back clamped.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "Core/GameManager.h"
#include "Core/PoolManager.h"
#include "Core/SaveKeys.h"
#include "Field/Enemy.h"
#include "Input/InputEx.h"
#include "Items/LevelUp.h"
#include "Options/GameOptionScript.h"
#include "Options/OptionWindowScript.h"
#include "Options/SavedOptions.h"
#include "Run/BossEffectScript.h"
#include "Run/DamagePop.h"
#include "Run/Player.h"
#include "UI/ButtonEx.h"
#include "UI/CheckBoxEx.h"
#include "UI/SliderEx.h"
#include "UI/UIButton.h"
#include "UI/UICheckBox.h"
#include "UI/UIComponentBase.h"
#include "UI/UIHolderScript.h"
#include "UI/UISlider.h"
#include "UI/UITemplate.h"
#include "UI/UIUpDown.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/FontLibrary.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/SaveStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIText.h"
#include "support/GameRun.h"
#include "support/InputEdges.h"

using namespace Quillbrook::Mirelight;
using testing_support::edges;
using testing_support::GameRun;

namespace {
// Asks for the global store on each call instead of keeping a reference, because some tests below
// call resetGlobal() between uses.
engine::SaveStore& store() { return engine::SaveStore::global(); }

// getFloat's result is not looked at, so a lookup that leaves db untouched reads as 0. That is
// also the top of the volume range, so a check against 0 would prove little; the tests compare
// with other levels.
float mixerLevel(const char* group) {
    float db = 0;
    engine::AudioSystem::instance().mixer().getFloat(group, db);
    return db;
}

// Input given from inside a frame, after the platform's (so the edges count).
class FrameInput : public engine::EngineSystem {
public:
    // Keyed by absolute frame number. Entries stay after they run, which is harmless because the
    // frame count moves on, but whatever a lambda captures by reference must still be there when
    // its frame begins. Writing the same frame twice replaces the first action.
    std::map<int64_t, std::function<void()>> at;
    // The engine is handed this object's own address, so a FrameInput must stay where it was
    // built; the destructor takes it out again.
    FrameInput() { engine::Engine::addSystem(this); }
    ~FrameInput() override { engine::Engine::removeSystem(this); }
    int order() const override { return -1000; }
    void beginFrame() override {
        // The match is exact: an entry for a frame that has already begun does not run. That is
        // why callers count from frameCount() + 1.
        if (auto it = at.find(engine::Time::frameCount()); it != at.end()) it->second();
    }
};

// A stage run that holds still, with its options window.
struct OptionsRun {
    // Declared first on purpose. Members are built in order and destroyed in reverse, so the input
    // joins the engine after the run is up and leaves it before the run is torn down.
    GameRun run;
    // Borrowed from the game manager, not owned. The helpers below dereference it unchecked, so a
    // stage without an options window crashes them; the first test asserts that it is there.
    OptionWindowScript* window = nullptr;
    FrameInput input;

    explicit OptionsRun(engine::LaunchOptions options = {}) : run("Stage1", options) {
        testing_support::quietStage(run.gm());
        window = run.gm().m_optionScript;
    }
    UIHolderScript& holder() { return *window->m_uiHolder; }
    // Searches the window's list afresh on each call, so rows added later are seen too. It also
    // finds the rows while the window is still closed, which the first test relies on.
    std::vector<UIComponentBase*> rows() {
        return window->m_uiHolder->object()->getComponentsInChildren<UIComponentBase>(true);
    }
    template <class T>
    T* row(int i) {
        // Two kinds of failure: an index past the last row throws from at(), while a row of
        // another type comes back as null. Check the pointer where the row's type is itself in
        // question.
        return dynamic_cast<T*>(rows().at(i));
    }
    // A key pressed in the next frame and let go in the one after.
    void press(engine::Key k) {
        // The current frame has already read its input, so the press goes into the next one. At
        // frame 10 the key goes down in 11 and up in 12, and frames(2) runs both; the next press
        // starts at 13 with the key released, so it gives a fresh edge.
        const int64_t f = engine::Time::frameCount() + 1;
        input.at[f] = [k] { engine::Input::setKey(k, true); };
        input.at[f + 1] = [k] { engine::Input::setKey(k, false); };
        run.frames(2);
    }
    // The same two-frame press and release as for a key, so that repeated presses of one button
    // each count.
    void pad(engine::PadButton b) {
        const int64_t f = engine::Time::frameCount() + 1;
        input.at[f] = [b] { engine::Input::setPadButton(b, true); };
        input.at[f + 1] = [b] { engine::Input::setPadButton(b, false); };
        run.frames(2);
    }
    void openByEscape() {
        press(engine::Key::Escape);
        run.frames(1);  // the list collects its rows before its first frame
    }
};

// Reads just the first m_cursorIndex entries. The text list keeps its rows when the status list
// gets shorter, so going by its size would also return the blank leftovers.
std::vector<std::string> statusNames(GameOptionScript& s) {
    std::vector<std::string> out;
    for (int i = 0; i < s.m_cursorIndex; ++i) out.push_back(s.m_textList[i].first->text());
    return out;
}
}  // namespace

TEST(GameOptions, EmptyStoreShowsTheDefaultsInTheRowsOrder) {
    OptionsRun o;
    ASSERT_NE(o.window, nullptr);
    EXPECT_FALSE(o.window->IsOpen()) << "the window waits for its owner";
    const auto rows = o.rows();
    // Nine, not ten: no full screen control is set here, so that row is absent.
    ASSERT_EQ(rows.size(), 9u);
    const char* names[] = {"Master",
                           "Bgm",
                           "Se",
                           "FPS",
                           "言語",
                           "既に見たスチルを\n出さない",
                           "ダメージ数値の表示",
                           "フラッシュを抑える",
                           "ゲームを離れたら一時停止"};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(rows[i]->Name(), names[i]) << i;
    for (int i = 0; i < 3; ++i) {
        auto* s = o.row<UISlider>(i);
        ASSERT_NE(s, nullptr);
        EXPECT_FLOAT_EQ(s->m_slider->value(), -5);
        EXPECT_FLOAT_EQ(s->m_slider->minValue(), -40);
        EXPECT_FLOAT_EQ(s->m_slider->maxValue(), 0);
    }
    EXPECT_EQ(o.row<UIUpDown>(3)->Word(), "60");
    EXPECT_EQ(o.row<UIUpDown>(4)->Word(), "Japanese");
    // In row order from index 5: seen stills skipped, damage numbers shown, flashes not softened,
    // pause on leaving the game.
    const bool checks[] = {true, true, false, true};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(o.row<UICheckBox>(5 + i)->m_checkBox->isCheck(), checks[i]) << 5 + i;
    // The levels are in the mixer although the window has not been opened: building the rows is
    // enough to apply the values, while the last check shows that it stores none of them.
    for (const char* g : {"Master", "Bgm", "Se"}) EXPECT_FLOAT_EQ(mixerLevel(g), -5) << g;
    EXPECT_EQ(engine::Time::targetFrameRate(), 60);
    EXPECT_TRUE(GameManager::IsAlreadyStillDontShow());
    EXPECT_FALSE(store().exists(SaveKeys::Master)) << "building the rows stores nothing";
}

// Full screen is a row only where the platform can switch it (a window, a
// page; not a headless run), and its tick follows the screen however it changes.
TEST(GameOptions, AFullScreenRowWhereThePlatformCanSwitchIt) {
    bool full = false, obey = true;
    std::vector<bool> asked;
    // Set before the run is built, because the rows are made with the window and the tenth one
    // depends on this control being there.
    engine::Application::setFullscreenControl({[&] { return full; },
                                               [&](bool on) {
                                                   asked.push_back(on);
                                                   if (obey) full = on;
                                               }});
    {
        // The run has its own scope so that its window is gone before the control is cleared
        // below.
        OptionsRun o;
        o.openByEscape();
        ASSERT_EQ(o.rows().size(), 10u);
        auto* row = o.row<UICheckBox>(9);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->Name(), "全画面");
        EXPECT_FALSE(row->m_checkBox->isCheck());
        // The cursor starts at 0, so nine presses land on row 9, the full screen row.
        for (int i = 0; i < 9; ++i) o.press(engine::Key::Down);
        o.press(engine::Key::Z);
        EXPECT_EQ(asked, std::vector<bool>{true});
        EXPECT_TRUE(full);
        EXPECT_TRUE(row->m_checkBox->isCheck());
        // F11 or the browser's own gesture leaves full screen: the tick follows.
        full = false;
        // The row has to see the changed state in a frame of its own; nothing tells it directly
        // when the screen changes.
        o.run.frames(1);
        EXPECT_FALSE(row->m_checkBox->isCheck());
        // A platform that refuses: the tick goes back to what the screen is.
        obey = false;
        // The screen is windowed again at this point, so the request is once more for true. The
        // platform records it but full stays false, and the tick has to go back.
        o.press(engine::Key::Z);
        EXPECT_EQ(asked, (std::vector<bool>{true, true}));
        o.run.frames(1);
        EXPECT_FALSE(row->m_checkBox->isCheck());
    }
    // The control is global and its lambdas point at this test's locals. Left in place, it would
    // give later tests a tenth row and calls into dead variables.
    engine::Application::setFullscreenControl({});
}

TEST(GameOptions, KeyboardPausesChangesStoresAppliesAndResumes) {
    OptionsRun o;
    GameManager& gm = o.run.gm();
    // A base speed other than 1, so the check at the end can tell a return to the run's own speed
    // from a plain reset to 1.
    GameManager::baseTimeScale = 0.5f;
    gm.Resume();
    o.openByEscape();
    ASSERT_TRUE(o.window->IsOpen());
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_TRUE(gm.isLive) << "a menu pause keeps the run live";
    const float clock = gm.gameTime;

    EXPECT_EQ(o.holder().m_currentIndex, 0);
    o.press(engine::Key::Up);
    EXPECT_EQ(o.holder().m_currentIndex, 0) << "clamped at the top";
    o.press(engine::Key::Down);
    EXPECT_EQ(o.holder().m_currentIndex, 1);
    // Each press moves the slider by 1: -5, -6, -7. The mixer and the store must both follow, and
    // the load's fallback of 0 would show a value that was not saved.
    o.press(engine::Key::Left);
    o.press(engine::Key::Left);
    EXPECT_FLOAT_EQ(o.row<UISlider>(1)->m_slider->value(), -7);
    EXPECT_FLOAT_EQ(mixerLevel("Bgm"), -7);
    EXPECT_FLOAT_EQ(store().load(SaveKeys::Bgm, 0.0f), -7);

    // The FPS row: left to 30, and left again at 30 keeps it, still storing and applying it.
    o.press(engine::Key::Down);
    o.press(engine::Key::Down);
    o.press(engine::Key::Left);
    EXPECT_EQ(engine::Time::targetFrameRate(), 30);
    EXPECT_EQ(store().load(SaveKeys::Fps, 0), 30);
    auto* fps = o.row<UIUpDown>(3);
    EXPECT_FALSE(fps->m_downButton->object()->activeSelf()) << "no way further down";
    EXPECT_TRUE(fps->m_upButton->object()->activeSelf());
    // The live rate and the stored one are both put out of step with the row, at 60 and 99. The
    // next Left cannot move the row below 30, so the two can come right only if the row stores and
    // applies its value again.
    engine::Time::setTargetFrameRate(60);
    store().save(SaveKeys::Fps, 99);
    o.press(engine::Key::Left);
    EXPECT_EQ(fps->Word(), "30");
    EXPECT_EQ(store().load(SaveKeys::Fps, 0), 30);
    EXPECT_EQ(engine::Time::targetFrameRate(), 30);

    // The language row loops; switching relabels every row and the status list at once.
    o.press(engine::Key::Down);
    o.press(engine::Key::Right);
    EXPECT_EQ(GameManager::laungage, 1);
    EXPECT_EQ(store().load(SaveKeys::Laungage, std::string()), "en");
    EXPECT_EQ(o.rows()[4]->m_nameText->text(), "Language");
    EXPECT_EQ(o.rows()[5]->m_nameText->text(), "Skip stills already seen");
    EXPECT_EQ(o.window->m_option->m_textList[0].first->text(), "max HP");
    auto enterLabel = [&] {
        // This button belongs to the player, not to the options window, so its text shows whether
        // a language switch reaches the rest of the run. The lookup expects a child called Label
        // and does not check for one.
        engine::Transform* l = gm.player->m_enterButton->object()->transform().find("Label");
        return l->object()->getComponent<engine::UIText>()->text();
    };
    EXPECT_EQ(enterLabel(), "OK") << "the run's own labels follow the switch too";
    o.press(engine::Key::Right);
    EXPECT_EQ(o.row<UIUpDown>(4)->Word(), "Japanese") << "past the end it starts again";
    EXPECT_EQ(o.rows()[4]->m_nameText->text(), "言語");
    EXPECT_EQ(enterLabel(), "決定");
    auto* lang = o.row<UIUpDown>(4);
    // Unlike the FPS row at its lower end, a looping row keeps both arrows, since there is a next
    // value either way.
    EXPECT_TRUE(lang->m_downButton->object()->activeSelf());
    EXPECT_TRUE(lang->m_upButton->object()->activeSelf());

    // Enter on a check box row toggles it once per press.
    o.press(engine::Key::Down);
    // The three check boxes are each toggled with a different key, Z, Return and Space, so all
    // three are shown to work as Enter.
    o.press(engine::Key::Z);
    EXPECT_FALSE(GameManager::IsAlreadyStillDontShow());
    EXPECT_FALSE(store().load(SaveKeys::Still, true));
    o.press(engine::Key::Down);
    o.press(engine::Key::Return);
    EXPECT_FALSE(SavedOptions::s_damageNumbers);
    o.press(engine::Key::Down);
    o.press(engine::Key::Space);
    EXPECT_TRUE(SavedOptions::s_reduceFlashes);
    // From row 7 the first press reaches row 8, the last, and the second must leave the cursor
    // there.
    o.press(engine::Key::Down);
    o.press(engine::Key::Down);
    EXPECT_EQ(o.holder().m_currentIndex, 8) << "clamped at the bottom";

    EXPECT_FLOAT_EQ(gm.gameTime, clock) << "the run clock stands while the window is open";
    o.press(engine::Key::Escape);
    EXPECT_FALSE(o.window->IsOpen());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.5f) << "the run goes on at its own speed";
    // baseTimeScale is static and outlives this run, so it is put back for the tests that follow.
    GameManager::baseTimeScale = 1;
}

TEST(GameOptions, EveryCancelClosesItAndPadStartOpensIt) {
    OptionsRun o;
    GameManager::baseTimeScale = 0.75f;
    const struct {
        const char* name;
        std::function<void(OptionsRun&)> cancel;
    } cancels[] = {
        {"X", [](OptionsRun& r) { r.press(engine::Key::X); }},
        {"Escape", [](OptionsRun& r) { r.press(engine::Key::Escape); }},
        {"Backspace", [](OptionsRun& r) { r.press(engine::Key::Backspace); }},
        {"pad B", [](OptionsRun& r) { r.pad(engine::PadButton::B); }},
        {"right mouse",
         [](OptionsRun& r) {
             const int64_t f = engine::Time::frameCount() + 1;
             r.input.at[f] = [] { engine::Input::setMouseButton(1, true); };
             r.input.at[f + 1] = [] { engine::Input::setMouseButton(1, false); };
             r.run.frames(2);
         }},
        {"close button", [](OptionsRun& r) { r.window->m_cancelButton->click(); }},
    };
    // All the ways to cancel share one run. Each Start press therefore also checks that the cancel
    // before it left the window able to open again.
    for (const auto& c : cancels) {
        o.pad(engine::PadButton::Start);
        ASSERT_TRUE(o.window->IsOpen()) << c.name;
        EXPECT_EQ(engine::Time::timeScale(), 0) << c.name;
        c.cancel(o);
        EXPECT_FALSE(o.window->IsOpen()) << c.name;
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.75f) << c.name;
    }
    GameManager::baseTimeScale = 1;
}

namespace {
// Gives the middle of the object's screen rectangle as it is at the moment of the call. The object
// must have a RectTransform.
engine::Vec2 centreOf(engine::SceneObject* o) {
    engine::RectF r = o->getComponent<engine::RectTransform>()->screenRect();
    return {r.x + r.w / 2, r.y + r.h / 2};
}
}  // namespace

// Each device alone opens the window, moves a volume, sets 30 fps, ticks a
// box off and closes it again.
TEST(GameOptions, EachDeviceAloneWorksTheWindow) {
    using engine::Input;
    using engine::PadButton;
    using Target = std::function<engine::SceneObject*(OptionsRun&)>;
    // Pointer devices: a tap (press, then release a frame later) on what `target` names.
    auto tap = [](bool touch) {
        // The target is looked up inside the frame, once for the press and once for the release,
        // so the tap lands where the object is then. It is captured by copy because the entry
        // stays in the input map after the tap returns.
        return [touch](OptionsRun& o, const Target& target) {
            const int64_t f = engine::Time::frameCount() + 1;
            o.input.at[f] = [&o, target, touch] {
                engine::Vec2 p = centreOf(target(o));
                if (touch) Input::setTouch(0, p, engine::TouchPhase::Began);
                else Input::setMousePosition(p), Input::setMouseButton(0, true);
            };
            o.input.at[f + 1] = [&o, target, touch] {
                engine::Vec2 p = centreOf(target(o));
                if (touch) Input::setTouch(0, p, engine::TouchPhase::Ended);
                else Input::setMouseButton(0, false);
            };
            // One frame for the press, one for the release, and one more before the result is
            // checked.
            o.run.frames(3);
        };
    };
    const Target menu = [](OptionsRun& o) { return o.run.gm().m_hambergerButton->object(); };
    const Target fpsDown = [](OptionsRun& o) { return o.row<UIUpDown>(3)->m_downButton->object(); };
    const Target sliderEnd = [](OptionsRun& o) {
        return o.row<UISlider>(1)->m_slider->object()->transform().find("Background")->object();
    };
    const Target box = [](OptionsRun& o) { return o.row<UICheckBox>(6)->m_checkBox->object(); };
    const Target close = [](OptionsRun& o) { return o.window->m_cancelButton->object(); };

    // A desktop window, and a wide phone screen with a notch on the left.
    const struct {
        engine::Vec2i window;
        float insets[4];
    } screens[] = {{{1280, 720}, {0, 0, 0, 0}}, {{2400, 1080}, {110, 0, 60, 40}}};
    for (const auto& screen : screens)
        for (bool touch : {false, true}) {
            // The insets are global to the canvas, so they are set before the run lays out its
            // screen and cleared after the loops.
            engine::Canvas::setSafeAreaInsets(screen.insets[0], screen.insets[1], screen.insets[2], screen.insets[3]);
            engine::LaunchOptions options;
            options.window = screen.window;
            OptionsRun o(options);
            const std::string what = std::string(touch ? "touch" : "mouse") + " at " + std::to_string(screen.window.x);
            auto t = tap(touch);
            t(o, menu);
            ASSERT_TRUE(o.window->IsOpen()) << what;
            o.run.frames(1);
            t(o, sliderEnd);  // the middle of the Bgm track
            // The slider runs from -40 to 0, so the middle of its track is -20. The tolerance of 1
            // leaves room for the pointer not falling exactly on the centre at each screen size.
            EXPECT_NEAR(o.row<UISlider>(1)->m_slider->value(), -20, 1) << what;
            t(o, fpsDown);
            EXPECT_EQ(engine::Time::targetFrameRate(), 30) << what;
            t(o, box);
            EXPECT_FALSE(SavedOptions::s_damageNumbers) << what;
            t(o, close);
            EXPECT_FALSE(o.window->IsOpen()) << what;
            EXPECT_EQ(engine::Time::timeScale(), 1) << what;
            // The switch is static, so it is put back before the next round taps the same box.
            SavedOptions::s_damageNumbers = true;
        }
    engine::Canvas::setSafeAreaInsets(0, 0, 0, 0);

    OptionsRun o;
    o.pad(PadButton::Start);
    ASSERT_TRUE(o.window->IsOpen()) << "pad";
    o.run.frames(1);
    o.pad(PadButton::DPadDown);
    o.pad(PadButton::DPadLeft);
    EXPECT_FLOAT_EQ(o.row<UISlider>(1)->m_slider->value(), -6);
    // The stick moves the cursor too.
    const int64_t f = engine::Time::frameCount() + 1;
    // The stick is held down for one frame and then centred, which moves the cursor from row 1 to
    // row 2. The next DPadDown reaches the FPS row at 3, and three more after that reach row 6,
    // the damage numbers.
    o.input.at[f] = [] { Input::setPadStick({0, -1}); };
    o.input.at[f + 1] = [] { Input::setPadStick({0, 0}); };
    o.run.frames(2);
    o.pad(PadButton::DPadDown);
    o.pad(PadButton::DPadLeft);
    EXPECT_EQ(engine::Time::targetFrameRate(), 30);
    for (int i = 0; i < 3; ++i) o.pad(PadButton::DPadDown);
    EXPECT_EQ(o.holder().m_currentIndex, 6);
    o.pad(PadButton::A);
    EXPECT_FALSE(SavedOptions::s_damageNumbers);
    o.pad(PadButton::B);
    EXPECT_FALSE(o.window->IsOpen());
    SavedOptions::s_damageNumbers = true;
}

TEST(GameOptions, PlayingTheWindowKeepsTheLogToWhatHelpsABugReport) {
    OptionsRun o;
    o.openByEscape();
    // Cleared once the window is open, so lines from starting the run and opening the window are
    // not counted.
    engine::Log::clear();
    // The cursor down and up, the frame rate and the language changed, a
    // confirm, then the pointer over every row.
    for (engine::Key k : {engine::Key::Down, engine::Key::Down, engine::Key::Down, engine::Key::Left, engine::Key::Down,
                          engine::Key::Right, engine::Key::Up, engine::Key::Return})
        o.press(k);
    for (UIComponentBase* r : o.rows()) {
        const int64_t f = engine::Time::frameCount() + 1;
        o.input.at[f] = [r] { engine::Input::setMousePosition(centreOf(r->object())); };
        o.run.frames(2);
    }
    std::vector<std::string> info;
    // Compares the Info lines alone, as an exact list in order, so one extra line fails the test.
    // Other levels are not looked at here.
    for (const auto& l : engine::Log::lines())
        if (l.level == engine::Log::Level::Info) info.push_back(l.text);
    const std::vector<std::string> said = {"Options: frame rate 30", "Options: language en"};
    EXPECT_EQ(info, said) << "no pointer, cursor or confirm chatter";
}

TEST(GameOptions, NothingOpensItWhileTheRunIsHeld) {
    OptionsRun o;
    GameManager& gm = o.run.gm();
    engine::UIButton* menu = gm.m_hambergerButton;
    ASSERT_NE(menu, nullptr);
    const struct {
        const char* name;
        std::function<void()> hold, release;
    } holds[] = {
        {"level-up window", [&] { gm.uiLevelUp->Show(); }, [&] { gm.uiLevelUp->Hide(); }},
        {"run wait", [&] { gm.isWait = true; }, [&] { gm.isWait = false; }},
        {"title mode", [] { GameManager::isTitleMode = true; }, [] { GameManager::isTitleMode = false; }},
    };
    for (const auto& h : holds) {
        h.hold();
        // Read after the hold begins, because a hold may change the time scale itself. The check
        // is that the attempts to open the window leave it as it was, whatever it is.
        const float scale = engine::Time::timeScale();
        // Tries the ways in one after another: the key, the menu button, then losing and regaining
        // focus, which opens the window in a run that is not held.
        o.press(engine::Key::Escape);
        menu->click();
        engine::Application::setFocused(false);
        engine::Application::setFocused(true);
        o.run.frames(1);
        EXPECT_FALSE(o.window->IsOpen()) << h.name;
        EXPECT_EQ(engine::Time::timeScale(), scale) << h.name;
        h.release();
        o.run.frames(1);
    }
    // The holds are all released by now. The same click that did nothing above must open the
    // window, which shows that the hold was what stopped it.
    gm.Resume();
    menu->click();
    EXPECT_TRUE(o.window->IsOpen()) << "the menu button, once the run plays";
}

TEST(GameOptions, LosingFocusOrGoingToTheBackgroundPausesTheRunWhenAsked) {
    OptionsRun o;
    const struct {
        const char* name;
        std::function<void(bool away)> send;
    } events[] = {
        {"focus", [](bool away) { engine::Application::setFocused(!away); }},
        {"background", [](bool away) { engine::Application::setInBackground(away); }},
    };
    for (const auto& e : events) {
        // The checks come straight after the event with no frame between, so the pause has to
        // happen inside the notification itself. A program in the background may not get another
        // frame.
        e.send(true);
        EXPECT_TRUE(o.window->IsOpen()) << e.name;
        EXPECT_EQ(engine::Time::timeScale(), 0) << e.name;
        e.send(false);
        o.run.frames(1);
        EXPECT_TRUE(o.window->IsOpen()) << e.name << ": open on return";
        // Closed by hand so that the next event starts from a playing run.
        o.window->Close();
    }
    SavedOptions::s_pauseOnFocusLoss = false;
    engine::Application::setFocused(false);
    EXPECT_FALSE(o.window->IsOpen()) << "switched off";
    engine::Application::setFocused(true);
    SavedOptions::s_pauseOnFocusLoss = true;
}

TEST(GameOptions, DraggedVolumeIsAppliedAtOnceAndStoredWhenTheDragEnds) {
    OptionsRun o;
    o.openByEscape();
    SliderEx* master = o.row<UISlider>(0)->m_slider;
    engine::RectF r = master->object()->getComponent<engine::RectTransform>()->screenRect();
    // Turns a fraction of the track into a screen point, with 12 pixels left out at each end. On a
    // range of -40 to 0 the value is -40 + 40 * t, so 0.5 gives -20 and 0.25 gives -30.
    auto at = [&](float t) { return engine::Vec2{r.x + 12 + (r.w - 24) * t, r.y + r.h / 2}; };

    // For button, 1 presses, 0 releases, and -1 moves the pointer while leaving the button as it
    // is.
    auto mouse = [&](float t, int button) {
        engine::Input::setMousePosition(at(t));
        if (button >= 0) engine::Input::setMouseButton(0, button == 1);
    };
    const int64_t f = engine::Time::frameCount() + 1;
    o.input.at[f] = [&] { mouse(0.5f, 1); };        // -20: the press jumps there
    o.input.at[f + 1] = [&] { mouse(0.45f, -1); };  // dragging: applied, not stored
    o.input.at[f + 2] = [&] { mouse(0.4f, -1); };
    o.input.at[f + 3] = [&] { mouse(0.25f, -1); };  // -30
    o.run.frames(4);
    EXPECT_TRUE(master->isDragging());
    EXPECT_FLOAT_EQ(mixerLevel("Master"), -30);
    EXPECT_FLOAT_EQ(store().load(SaveKeys::Master, 0.0f), -20) << "the press's jump is stored, the moves are not";
    // The four frames before this ran f to f + 3, so f + 4 is the next to begin.
    o.input.at[f + 4] = [&] { mouse(0.25f, 0); };
    o.run.frames(1);
    EXPECT_FALSE(master->isDragging());
    EXPECT_FLOAT_EQ(store().load(SaveKeys::Master, 0.0f), -30) << "stored when the drag ends";

    // Closing the window in the middle of a drag keeps the last value.
    const int64_t g = engine::Time::frameCount() + 1;
    o.input.at[g] = [&] { mouse(0.25f, 1); };
    // Ten moves take t from 0.25 to 0.75, which is -30 up to -10. The press was at the value
    // already stored, so the store still reads -30 until the window closes.
    for (int i = 1; i <= 10; ++i) o.input.at[g + i] = [&, i] { mouse(0.25f + 0.05f * i, -1); };
    o.run.frames(11);
    EXPECT_TRUE(master->isDragging());
    EXPECT_FLOAT_EQ(store().load(SaveKeys::Master, 0.0f), -30);
    // No release is sent: closing has to end the drag and store the level the mixer already has.
    o.window->Close();
    EXPECT_GT(mixerLevel("Master"), -15);
    EXPECT_FLOAT_EQ(store().load(SaveKeys::Master, 0.0f), mixerLevel("Master"));
}

TEST(GameOptions, StatusListRowsConditionsAndFormats) {
    OptionsRun o;
    GameManager& gm = o.run.gm();
    GameOptionScript& s = *o.window->m_option;
    // A fresh status has no bonuses, so each row that appears later comes from a field set in this
    // test.
    gm.status = PlayerStatus{};
    s.UpdateImage();
    EXPECT_EQ(statusNames(s), (std::vector<std::string>{"最大HP"})) << "no bonuses: one row";
    EXPECT_EQ(s.m_textList[0].second->text(), "100 ");

    // These three are percentages with 100 as the normal value, and the list shows the part above
    // it: 100 gives no row, 101 gives "+ 1%".
    gm.status.bulletSize = gm.status.moveSpeed = gm.status.caputureArea = 100;
    s.UpdateImage();
    EXPECT_EQ(s.m_cursorIndex, 1) << "exactly 100 is no bonus";
    gm.status.bulletSize = gm.status.moveSpeed = gm.status.caputureArea = 101;
    // Healing is kept in tenths, so 15 is shown as 1.5. The fields from here on count from 0 and,
    // apart from this one, are shown as they are, with cool time as a minus.
    gm.status.healPower = 15;
    gm.status.damage = 20;
    gm.status.coolTime = 7;
    gm.status.plusBulletNum = 2;
    gm.status.expBonus = 30;
    gm.status.moneyBonus = 40;
    gm.status.lukcy = 3;
    GameManager::laungage = 1;
    s.UpdateImage();
    EXPECT_EQ(statusNames(s),
              (std::vector<std::string>{"max HP", "auto heal HP per sec", "weapon damage bonus", "weapon cool time",
                                        "bullet size", "plus bullet num", "move speed", "exp bonus",
                                        "capture area size", "earn money", "lucky"}));
    std::vector<std::string> values;
    for (int i = 0; i < s.m_cursorIndex; ++i) values.push_back(s.m_textList[i].second->text());
    EXPECT_EQ(values, (std::vector<std::string>{"100 ", "1.5 ", "+ 20%", "- 7%", "+ 1%", "+ 2 ", "+ 1%", "+ 30%",
                                                "+ 1%", "+ 40%", "+ 3 "}));
    EXPECT_EQ(s.m_textList[0].first->color(), s.c2);
    EXPECT_EQ(s.m_textList[1].first->color(), s.c1);

    // A shorter list leaves no stale rows behind.
    gm.status = PlayerStatus{};
    s.UpdateImage();
    // All 11 text pairs made for the long list remain. The unused ten are blanked and hidden, not
    // removed, so a later list can use them again.
    ASSERT_EQ(s.m_textList.size(), 11u);
    for (size_t i = 1; i < s.m_textList.size(); ++i) {
        EXPECT_EQ(s.m_textList[i].first->text(), "") << i;
        EXPECT_FALSE(s.m_textList[i].first->object()->activeInHierarchy()) << i;
    }
    GameManager::laungage = 0;
}

TEST(GameOptions, SettingsRowsReactOnlyWhileSelected) {
    OptionsRun o;
    o.openByEscape();
    UIHolderScript& h = o.holder();
    auto* master = o.row<UISlider>(0);
    auto* fps = o.row<UIUpDown>(3);
    auto* still = o.row<UICheckBox>(5);

    // A slider at its maximum stays there; one not selected does not move.
    master->m_slider->setValueWithoutNotify(0);
    h.Select(0);
    // The input edges are set by hand and update() is called directly, so no frame passes. The
    // third flag is left and the fourth is right.
    edges(false, false, false, true);
    master->update();
    EXPECT_FLOAT_EQ(master->m_slider->value(), 0);
    edges(false, false, true, false);
    fps->update();
    EXPECT_EQ(fps->Word(), "60") << "not selected";

    // An up/down row: a value not in the list starts at the first.
    std::vector<int> heard;
    // 45 is not in {30, 60}, so the row falls back to the first entry, 30. The new action also
    // takes the place of the one that changes the real frame rate.
    fps->SetData(false, 45, {30, 60}, [&](int v) { heard.push_back(v); });
    EXPECT_EQ(fps->Word(), "30");
    EXPECT_TRUE(heard.empty()) << "SetData calls no action";
    h.Select(3);
    edges(false, false, true, false);
    fps->update();
    EXPECT_EQ(heard, (std::vector<int>{30})) << "a step past the end still reports";

    // Enter on a check box: one toggle per pulse, seen on two frames or one.
    std::vector<bool> ticks;
    still->SetData(true, [&](bool v) { ticks.push_back(v); });
    h.Select(5);
    InputEx::ResetForTests();
    // One pulse may be visible for two frames. The first part runs both and expects a single
    // toggle, true to false; the second runs one frame and expects the toggle back to true.
    InputEx::SetEnter();
    o.run.frames(2);
    EXPECT_EQ(ticks, (std::vector<bool>{false}));
    InputEx::SetEnter();
    o.run.frames(1);
    EXPECT_EQ(ticks, (std::vector<bool>{false, true}));

    // A grid's cursor never moves; a horizontal one takes left and right.
    h.m_layoutType = UIHolderScript::LayoutType::Grid;
    // Row 2 has neighbours on both sides, so a cursor that did move would show it in either
    // direction and not be hidden by clamping.
    h.Select(2);
    for (int i = 0; i < 4; ++i) {
        edges(i == 0, i == 1, i == 2, i == 3);
        h.update();
        EXPECT_EQ(h.m_currentIndex, 2);
    }
    h.m_layoutType = UIHolderScript::LayoutType::Horizontal;
    edges(false, false, false, true);
    h.update();
    EXPECT_EQ(h.m_currentIndex, 3);
    edges(false, true, false, false);
    h.update();
    EXPECT_EQ(h.m_currentIndex, 3) << "up and down do not move a horizontal list";
    InputEx::ResetForTests();
}

TEST(GameOptions, AButtonRowRunsItsActionOnEnterAndOnAClick) {
    OptionsRun o;
    // A list of its own, with the window's row templates.
    UIHolderScript& templates = o.holder();
    // Made beside the window, not inside it, so the new rows do not mix with those of the window's
    // own list.
    auto* obj = engine::SceneObject::create("Buttons", o.window->object()->transform().parent());
    obj->addComponent<engine::RectTransform>();
    auto* list = obj->addComponent<UIHolderScript>();
    // AddButton makes its rows from this template, so it has to be set before the first call.
    list->m_button = templates.m_button;
    int runs = 0;
    UIButton* first = list->AddButton({"一", "One"}, [&] { ++runs; });
    list->AddButton({"二", "Two"}, nullptr);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->m_nameText->text(), "一");
    // The list fills m_buttonList in a frame, not in AddButton, so the rows can be reached by
    // index after this.
    o.run.frames(1);
    ASSERT_EQ(list->m_buttonList.size(), 2u);
    InputEx::ResetForTests();
    InputEx::SetEnter();
    list->update();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(first->m_isClick);
    engine::PointerEvent e{};
    list->m_buttonList[1]->onPointerEnter(e);
    EXPECT_EQ(list->m_currentIndex, 1) << "the pointer moves the cursor";
    // The cursor is on the second row at this moment, yet the click runs the first row's action: a
    // click does not depend on the selection.
    first->onPointerClick(e);
    EXPECT_EQ(runs, 2);
    InputEx::ResetForTests();
}

TEST(GameOptions, RowsAndButtonsLeaveTheFrameRateAlone) {
    OptionsRun o;
    // 30 differs from the default of 60, so a new or copied row that applied a rate of its own
    // would show up. The copied row is the FPS row, the likeliest to do so.
    engine::Time::setTargetFrameRate(30);
    UIHolderScript& h = o.holder();
    h.AddSlider({"a", "a"}, -3, -40, 0, nullptr);
    h.AddCheckBox({"b", "b"}, true, nullptr);
    UITemplate::Copy(*o.rows()[3]->object());
    o.run.frames(2);
    EXPECT_EQ(engine::Time::targetFrameRate(), 30);
}

TEST(GameOptions, WindowTextsHaveEveryGlyphInBothLanguages) {
    OptionsRun o;
    o.openByEscape();
    for (int lang : {0, 1}) {
        GameManager::laungage = lang;
        // The language is set directly here, not through its row, so the labels and the status
        // list both have to be refreshed by hand before their texts are read.
        o.window->_UpdateLaungage();
        o.window->m_option->UpdateImage();
        for (engine::UIText* t : o.window->object()->getComponentsInChildren<engine::UIText>(true)) {
            EXPECT_TRUE(engine::FontLibrary::missingGlyphs(t->text()).empty())
                << "\"" << t->text() << "\" in " << t->object()->name();
        }
    }
    GameManager::laungage = 0;
}

TEST(GameOptions, DamageNumbersAndSofterFlashes) {
    OptionsRun o;
    GameManager& gm = o.run.gm();
    // Counts the active objects in the damage pool. Pooled objects remain after use, so the pool's
    // size would say nothing, and the checks compare with the count before the hit.
    auto pops = [&] {
        int n = 0;
        for (auto* p : gm.pool->damagePool) n += p->object()->activeSelf() ? 1 : 0;
        return n;
    };
    Enemy* e = gm.pool->GetEnemy();
    ASSERT_NE(e, nullptr);
    e->Place({4, 0, 0});  // beside the player: nothing is drawn over the figure
    SavedOptions::s_damageNumbers = false;
    e->isLive = true;
    // Far more than the two hits of 5 take away, so the enemy lives through both and the second is
    // a normal hit too.
    e->health = 1000;
    const int before = pops();
    e->Damage(5);
    EXPECT_EQ(pops(), before);
    SavedOptions::s_damageNumbers = true;
    e->Damage(5);
    EXPECT_EQ(pops(), before + 1);

    // Three points towards the end of the flash. The hard colour has no green at any of them,
    // while the soft one keeps at least 0.55 and so stays pale instead of full red.
    for (float remain : {0.1f, 0.05f, 0.0f}) {
        engine::Color hard = Player::HitFlashColor(remain, false);
        engine::Color soft = Player::HitFlashColor(remain, true);
        EXPECT_FLOAT_EQ(hard.g, 0) << remain;
        EXPECT_GE(soft.g, 0.55f) << remain;
        EXPECT_FLOAT_EQ(soft.r, 1) << remain;
    }
    EXPECT_FLOAT_EQ(Player::HitFlashColor(0, true).g, 1) << "ends white";

    // The boss cut-in's shake before the thunder only trembles.
    SavedOptions::s_reduceFlashes = true;
    BossEffectScript* cut = gm.m_bossEffect;
    cut->Begin();
    float widest = 0;
    // The limit of 100 frames keeps a cut-in that does not finish from hanging the test.
    for (int i = 0; i < 100 && cut->m_isBegin; ++i) {
        o.run.frames(1);
        // Takes the largest offset on either axis during the shake. If no frame fell in this span,
        // widest would stay 0 and the "still shakes" check would fail, so the limit below cannot
        // pass for lack of samples.
        if (cut->m_elapsedTime >= 0.9f && cut->m_elapsedTime < 1.5f)
            widest = std::max(
                {widest, std::fabs(cut->m_maskT->anchoredPosition().x), std::fabs(cut->m_maskT->anchoredPosition().y)});
    }
    EXPECT_GT(widest, 0) << "it still shakes";
    EXPECT_LE(widest, 1.0f);
    SavedOptions::s_reduceFlashes = false;
}

TEST(SavedOptionValues, OutOfRangeValuesAreClampedBeforeUse) {
    testing_support::TempDir dir;
    engine::DataFolder::set(dir.str());
    // Drops any store opened earlier, so that the next use of the global one opens in the
    // temporary folder set just above. No game run is started in this test.
    engine::SaveStore::resetGlobal();
    const float inf = std::numeric_limits<float>::infinity();
    // A saved volume is held to -80..0, which is wider than the slider's -40..0, so -1000 loads as
    // -80. A frame rate ends up as 30 or 60: 29 gives 30, and 45, halfway between them, gives 60.
    const struct {
        std::function<void()> save;
        float master;
        int fps;
    } cases[] = {
        {[] {}, -5, 60},
        {[&] {
             store().save(SaveKeys::Master, 12.0f);
             store().save(SaveKeys::Fps, 0);
         },
         0, 30},
        {[&] {
             store().save(SaveKeys::Master, -1000.0f);
             store().save(SaveKeys::Fps, 29);
         },
         -80, 30},
        {[&] {
             store().save(SaveKeys::Master, inf);
             store().save(SaveKeys::Fps, 45);
         },
         0, 60},
        {[&] {
             store().save(SaveKeys::Master, -inf);
             store().save(SaveKeys::Fps, 1000);
         },
         -80, 60},
        {[&] {
             store().save(SaveKeys::Master, -33.5f);
             store().save(SaveKeys::Fps, -60);
         },
         -33.5f, 30},
        {[&] {
             store().save(SaveKeys::Master, 3);
             store().save(SaveKeys::Fps, 30.0f);
         },
         -5, 60},  // wrong types
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        engine::SaveStore::resetGlobal();
        // remove_all is not an error when the file is absent, as in the first round. The reset
        // after it keeps the last case's values from living on in memory.
        std::filesystem::remove_all(dir.path() / "save.json");
        engine::SaveStore::resetGlobal();
        cases[i].save();
        EXPECT_FLOAT_EQ(SavedOptions::Volume(SaveKeys::Master), cases[i].master) << i;
        EXPECT_EQ(SavedOptions::Fps(), cases[i].fps) << i;
    }
    // Language: "en" is English, anything else saved Japanese; without a saved
    // one the system's language decides, and a saved one always rules.
    const struct {
        // The last two rows show that a saved value counts even when it names no known language or
        // is a number: on an English system both still give "jp".
        const char* locale;
        std::function<void()> save;
        const char* key;
    } langs[] = {
        {"ja_JP.UTF-8", [] {}, "jp"},
        {"en_US.UTF-8", [] {}, "en"},
        {"C", [] {}, "en"},
        {"de-DE", [] {}, "en"},
        {"en_GB", [&] { store().save(SaveKeys::Laungage, "jp"); }, "jp"},
        {"ja", [&] { store().save(SaveKeys::Laungage, "en"); }, "en"},
        {"en", [&] { store().save(SaveKeys::Laungage, "fr"); }, "jp"},
        {"en", [&] { store().save(SaveKeys::Laungage, 1); }, "jp"},
    };
    for (const auto& l : langs) {
        std::filesystem::remove_all(dir.path() / "save.json");
        engine::SaveStore::resetGlobal();
        ::setenv("MIRELIGHT_LOCALE", l.locale, 1);
        l.save();
        EXPECT_EQ(SavedOptions::LaungageKey(), l.key) << l.locale;
    }
    ::setenv("MIRELIGHT_LOCALE", "ja_JP.UTF-8", 1);
    // Switches of the wrong type load their defaults.
    store().save(SaveKeys::Still, "yes");
    // A number does not count as a switch: 0 is not read as off, and the default of on is used.
    store().save(SaveKeys::PauseOnFocusLoss, 0);
    EXPECT_TRUE(SavedOptions::Still());
    EXPECT_TRUE(SavedOptions::PauseOnFocusLoss());
    // The store still belongs to the temporary folder, which is deleted when the test ends, so it
    // is let go first.
    engine::SaveStore::resetGlobal();
    engine::DataFolder::set("");
}

TEST(SavedOptionValues, SavedSwitchesAreInForceFromTheStart) {
    // Both ways round: each switch starts as saved, not as its default.
    for (bool on : {false, true}) {
        // Declared before the run, so the folder is still there while the run shuts down.
        testing_support::TempDir dir;
        {
            // Written through a store of its own in an inner scope, which is closed before the run
            // opens the same file. The name has to match the save.json that the run reads from its
            // data folder.
            engine::SaveStore seed(dir.str() + "/save.json");
            seed.save(SaveKeys::DamageNumbers, on);
            seed.save(SaveKeys::ReduceFlashes, on);
            seed.save(SaveKeys::PauseOnFocusLoss, on);
            seed.save(SaveKeys::Still, on);
        }
        engine::LaunchOptions o;
        o.dataDir = dir.str();
        GameRun run("TestEmpty", o);  // no title or options window applies them
        EXPECT_EQ(SavedOptions::s_damageNumbers, on);
        EXPECT_EQ(SavedOptions::s_reduceFlashes, on);
        EXPECT_EQ(SavedOptions::s_pauseOnFocusLoss, on);
        EXPECT_EQ(GameManager::IsAlreadyStillDontShow(), on);
    }
}
