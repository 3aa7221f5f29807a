/*
 * Exercises the run's interface piece by piece: button rows, check box, time text, item grid, boss
 * bar and cut-in, touch stick, result panel and enter button. The widget tests start a GameRun and
 * reach the parts through its GameManager or by searching the scene, while the time text and the
 * stick's axis are plain functions checked from tables. Input is either set by hand and followed
 * by a direct update(), which isolates one widget's reaction, or left to run.frames(), which steps
 * the whole engine. Input state, the touch flag, the language and the time scale are global and
 * outlive a run, so the tests that change them restore them at the end of a case or of the test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Core/GameManager.h"
#include "Data/ItemData.h"
#include "Field/Enemy.h"
#include "Input/EnterButtonView.h"
#include "Input/InputEx.h"
#include "Input/OnScreenStick.h"
#include "Run/BossEffectScript.h"
#include "Run/GameUI.h"
#include "Run/Player.h"
#include "Run/Result.h"
#include "Scenes/Run/RunUiParts.h"
#include "Spawner/SpawnerBase.h"
#include "UI/ButtonEx.h"
#include "UI/ButtonHolderScript.h"
#include "UI/CheckBoxEx.h"
#include "UI/UITemplate.h"
#include "engine/core/BuildScope.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Prefab.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UIText.h"
#include "support/GameRun.h"
#include "support/InputEdges.h"

using namespace Quillbrook::Mirelight;
using testing_support::edges;
using testing_support::GameRun;

namespace {
const engine::Prefab* buttonPrefab(bool withLabel) {
    // The two variants have different children, so each is registered under its own name.
    return engine::Prefab::registerPrefab(withLabel ? "Test/ButtonEx" : "Test/ButtonExBare",
                                          [withLabel](engine::SceneObject& o) {
                                              o.addComponent<engine::RectTransform>();
                                              o.addComponent<engine::UIImage>();
                                              if (withLabel) {
                                                  auto* label = engine::SceneObject::create("Label", &o.transform());
                                                  label->addComponent<engine::RectTransform>();
                                                  label->addComponent<engine::UIText>();
                                              }
                                              auto* b = o.addComponent<ButtonEx>();
                                              // Black as the pressed colour makes the flash easy
                                              // to read from one channel: a step of 20 % from
                                              // white leaves red at 0.8.
                                              b->m_isPressColor = {0, 0, 0, 1};
                                              b->m_isPressTextColor = {0, 0, 0, 1};
                                          });
}

// A row of `length` buttons under the stage canvas, built by its first frame.
ButtonHolderScript* makeRow(GameRun& run, int length, bool withLabel = true) {
    auto* canvas = engine::SceneManager::findObject("Canvas");
    auto* holder = engine::SceneObject::create("Row", &canvas->transform());
    holder->addComponent<engine::RectTransform>();
    // The holder needs its template child before the row's first frame, because that frame makes
    // the buttons from it.
    UITemplate::Make(buttonPrefab(withLabel), &holder->transform());
    auto* row = holder->addComponent<ButtonHolderScript>();
    // Must be set before the frame below: the row reads its length when it builds m_buttonList,
    // and callers use that list as soon as this function returns.
    row->m_buttonLength = length;
    run.frames(1);
    return row;
}

}  // namespace

TEST(GameRunUi, ButtonRowClampsAndCountsEveryEdgeOfAFrame) {
    GameRun run;
    ButtonHolderScript* row = makeRow(run, 3);
    ASSERT_EQ(row->m_buttonList.size(), 3u);
    EXPECT_TRUE(row->m_buttonList[0]->m_isSelect);
    // Up and left step back, down and right step forward, and the edges of one frame add up: from
    // 2, up with left gives 0, and from 1, down with left cancels out to 1. The ends clamp instead
    // of wrapping, so up from 0 stays at 0 and down from 2 stays at 2.
    const struct {
        int from;
        bool up, down, left, right;
        int to;
    } cases[] = {
        {0, true, false, false, false, 0}, {0, false, false, true, false, 0}, {2, false, true, false, false, 2},
        {2, false, false, false, true, 2}, {2, true, false, true, false, 0},  {1, false, true, true, false, 1},
        {0, false, false, false, true, 1},
    };
    for (const auto& c : cases) {
        row->Select(c.from);
        edges(c.up, c.down, c.left, c.right);
        // Called directly so that the row reads exactly the edges set above, with no engine frame
        // in between.
        row->update();
        EXPECT_EQ(row->m_currentIndex, c.to) << "from " << c.from;
        // Moving the cursor must also clear the old button's mark: one button is selected after
        // each case, and it is the one at the index.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(row->m_buttonList[i]->m_isSelect, i == c.to);
    }
    InputEx::ResetForTests();

    // With a single button the first index is also the last, so two forward edges in one frame
    // must still leave the cursor at 0.
    ButtonHolderScript* single = makeRow(run, 1);
    ASSERT_EQ(single->m_buttonList.size(), 1u);
    edges(false, true, false, true);
    single->update();
    EXPECT_EQ(single->m_currentIndex, 0);
    InputEx::ResetForTests();
}

TEST(GameRunUi, EnterOnAnEmptyEntryOnlyFlashesAndAPointerClickRunsWithoutTheFlash) {
    GameRun run;
    ButtonHolderScript* row = makeRow(run, 2);
    ButtonEx* b = row->m_buttonList[1];
    int clicks = 0;
    // Entry 0 alone gets an action; entry 1 keeps its empty one for the first half of the test.
    row->SetData(0, "Zero", [&] { ++clicks; });
    row->Select(1);
    InputEx::ResetForTests();
    InputEx::SetEnter();
    // The row turns the enter pulse into a click on the selected button. With no action to run,
    // what remains is the flash flag, which the button's own update() then uses up.
    row->update();
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(b->m_isClick);
    b->update();
    // The colour moves a fifth of the way to black: 1 + (0 - 1) * 0.2 = 0.8. The label takes the
    // same step as the image.
    EXPECT_NEAR(b->m_image->color().r, 0.8f, 1e-5f) << "one 20 % step toward the pressed colour";
    EXPECT_NEAR(b->m_text->color().r, 0.8f, 1e-5f);
    EXPECT_FALSE(b->m_isClick);
    b->update();
    // With the flag spent, the next step goes a fifth of the way back to white: 0.8 + (1 - 0.8) *
    // 0.2 = 0.84.
    EXPECT_NEAR(b->m_image->color().r, 0.84f, 1e-5f) << "and eases back";

    row->Select(0);
    // No second SetEnter() is needed: no engine frame has passed since the first, so the same
    // pulse now reaches entry 0.
    row->update();
    EXPECT_EQ(clicks, 1) << "the pulse is still alive: the selected entry runs";
    InputEx::ResetForTests();

    engine::PointerEvent e{};
    ButtonEx* first = row->m_buttonList[0];
    // Uses up the flash left by the enter press, so that the m_isClick check below speaks for the
    // pointer click alone.
    first->update();
    first->onPointerClick(e);
    EXPECT_EQ(clicks, 2);
    EXPECT_FALSE(first->m_isClick);
    // Entering the button that is already selected changes nothing; entering its neighbour moves
    // the row's index, so pointer and keys share one cursor.
    first->onPointerEnter(e);
    EXPECT_EQ(row->m_currentIndex, 0);
    row->m_buttonList[1]->onPointerEnter(e);
    EXPECT_EQ(row->m_currentIndex, 1) << "the pointer moves the cursor";

    // A button without a label has a null m_text, and the flash must still run on its image.
    ButtonHolderScript* bare = makeRow(run, 1, false);
    ButtonEx* plain = bare->m_buttonList[0];
    EXPECT_EQ(plain->m_text, nullptr);
    plain->Click();
    plain->update();
    EXPECT_NEAR(plain->m_image->color().r, 0.8f, 1e-5f);
}

TEST(GameRunUi, CheckBoxTogglesAndReportsEachNewState) {
    GameRun run;
    auto* canvas = engine::SceneManager::findObject("Canvas");
    engine::UIButton* button = nullptr;
    CheckBoxEx* box = nullptr;
    engine::SceneObject* tick = nullptr;
    {
        // Wired before it wakes, as authoring data would be.
        engine::BuildScope scope;
        auto* o = engine::SceneObject::create("Check", &canvas->transform());
        o->addComponent<engine::RectTransform>();
        o->addComponent<engine::UIImage>();
        button = o->addComponent<engine::UIButton>();
        tick = engine::SceneObject::create("Tick", &o->transform());
        tick->addComponent<engine::RectTransform>();
        box = o->addComponent<CheckBoxEx>();
        box->m_checkImage = tick->addComponent<engine::UIImage>();
        box->m_isCheck = true;
    }
    // The tick already matches m_isCheck before any click, so waking the box applies the state it
    // was given.
    EXPECT_TRUE(tick->activeSelf());
    std::vector<bool> seen;
    // Attached after the box woke, so the list holds just what the two clicks report.
    box->onClickFunc = [&](bool v) { seen.push_back(v); };
    ASSERT_TRUE(button->click());
    EXPECT_FALSE(tick->activeSelf());
    ASSERT_TRUE(button->click());
    // The callback receives the state after the toggle: starting from checked, the first click
    // reports false and the second true.
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
    EXPECT_TRUE(box->isCheck());
    EXPECT_TRUE(tick->activeSelf());
}

// Seconds are cut, not rounded: 125.7 s left is two minutes and 5.7 s, shown as 02:05, and 59.99 s
// is still 00:59. Exactly zero prints 00:00, but anything below zero gives an empty text.
TEST(GameRunUi, TimeTextRule) {
    const struct {
        float left;
        const char* text;
    } cases[] = {{59.99f, "00:59"}, {60, "01:00"}, {0, "00:00"}, {125.7f, "02:05"}, {-0.1f, ""}, {600, "10:00"}};
    // TimeText takes the stage length and the time already played, so the time left is turned into
    // elapsed time: 60 s left of 240 is 180 s played.
    for (auto c : cases) EXPECT_EQ(GameUI::TimeText(240, 240 - c.left), c.text) << c.left;
}

TEST(GameRunUi, IconGridGrowsRowByRowAndTheBossBarFollowsTheBoss) {
    GameRun run;
    GameManager& gm = run.gm();
    GameUI* ui = gm.m_gameUI;
    ASSERT_NE(ui, nullptr);
    // The grid starts with ten slots, two rows of five, whether or not there are items to fill
    // them.
    ASSERT_EQ(ui->m_imageList.size(), 10u);
    EXPECT_EQ(ui->m_levelText->text(), "Lv.1");
    const engine::Vec2 base = ui->m_template->anchoredPosition();
    // A slot is its frame; the image the list holds is the icon inside it.
    auto frameOf = [&](int slot) {
        return ui->m_imageList[slot]->object()->transform().parent()->object()->getComponent<engine::RectTransform>();
    };
    auto at = [&](int slot) { return frameOf(slot)->anchoredPosition(); };
    // Slots lie five to a row and 8 units apart, with y falling: slot 6 is the second column of
    // the second row, so it sits at base + 8, base - 8.
    EXPECT_FLOAT_EQ(at(6).x, base.x + 8);
    EXPECT_FLOAT_EQ(at(6).y, base.y - 8);

    // Ten more non-heal items make eleven with the starting weapon.
    int taken = 1;
    // The size bound ends the search if too few entries qualify, in which case the slot count
    // asserted below fails instead of the loop running off the list.
    for (size_t i = 0; i < gm.levelUpItems.size() && taken < 11; ++i) {
        auto& e = gm.levelUpItems[i];
        if (e.isOpen || e.itemData->itemType == ItemData::ItemType::Heal || e.itemData->itemId == 1) continue;
        e.OnClick();
        ++taken;
    }
    gm.levelUpItems[4].OnClick();  // a heal never shows
    // Eleven items add one slot, not a full row of five, and the heal taken just before adds none.
    // Slot 10 opens the third row, hence x back at the base and y 16 below it.
    ASSERT_EQ(ui->m_imageList.size(), 11u);
    EXPECT_FLOAT_EQ(at(10).x, base.x);
    EXPECT_FLOAT_EQ(at(10).y, base.y - 16);
    int slot = 0;
    // Icons follow the order of levelUpItems, with closed entries skipped and no gap left, so the
    // slot number advances only on an open entry.
    for (const auto& e : gm.levelUpItems)
        if (e.isOpen) {
            EXPECT_TRUE(ui->m_imageList[slot]->object()->activeInHierarchy()) << slot;
            EXPECT_EQ(ui->m_imageList[slot++]->sprite(), e.itemData->itemIcon);
        }
    // Every slot keeps its frame behind its icon, the eleventh too: an
    // opaque backing so nothing of the field shows through.
    for (int i = 0; i < 11; ++i) {
        auto* frame = frameOf(i)->object()->getComponent<engine::UIImage>();
        ASSERT_NE(frame, nullptr) << i;
        EXPECT_EQ(frame->sprite(), engine::SpriteLibrary::find("ui_run_slot")) << i;
        EXPECT_TRUE(frame->object()->activeInHierarchy()) << i;
    }

    EXPECT_FALSE(ui->m_bossHpBarMain->object()->activeSelf());
    auto* bossObj = engine::SceneObject::create("FakeBoss");
    // Switched off before Enemy is added: the bar needs just the two health values, not a boss
    // acting on the field.
    bossObj->setActive(false);
    auto* boss = bossObj->addComponent<Enemy>();
    boss->maxHealth = 1000;
    // Health above the maximum fills the gauge and no more, 2500 / 1000 being held to 1, while the
    // text still shows the real figure.
    boss->health = 2500;
    gm.m_boss = boss;
    run.frames(1);
    EXPECT_TRUE(ui->m_bossHpBarMain->object()->activeSelf());
    EXPECT_FLOAT_EQ(ui->m_bossHpBarGauge->value(), 1.0f);
    EXPECT_EQ(ui->m_bossVitalText->text(), "2500");
    // Gauge and text treat fractions differently: the gauge keeps 250.7 / 1000 = 0.2507, while the
    // text drops the fraction and reads 250.
    boss->health = 250.7f;
    run.frames(1);
    EXPECT_FLOAT_EQ(ui->m_bossHpBarGauge->value(), 0.2507f);
    EXPECT_EQ(ui->m_bossVitalText->text(), "250");
    // Zero health hides the bar even though m_boss still points at the boss.
    boss->health = 0;
    run.frames(1);
    EXPECT_FALSE(ui->m_bossHpBarMain->object()->activeSelf());
    // The run should not go on pointing at the fake boss once the checks are done.
    gm.m_boss = nullptr;
}

TEST(GameRunUi, BossCutInTimeline) {
    GameRun run;
    GameManager& gm = run.gm();
    BossEffectScript* fx = gm.m_bossEffect;
    ASSERT_NE(fx, nullptr);
    EXPECT_FALSE(fx->object()->activeSelf());
    fx->Begin();
    EXPECT_FALSE(fx->IsEnd());
    EXPECT_FALSE(fx->m_nameText->object()->activeSelf());
    std::vector<std::pair<int, float>> changes;  // (phase, time of the frame it changed in)
    int last = fx->m_fase;
    int frames = 0;
    // The limit of 400 frames, about 6.7 s, lies well past the expected 4.1 s, so a cut-in that
    // never ends fails the checks below instead of hanging the test.
    while (!fx->IsEnd() && frames < 400) {
        run.frames(1);
        ++frames;
        if (fx->m_fase != last) {
            changes.push_back({fx->m_fase, frames / 60.0f});
            last = fx->m_fase;
        }
        if (!fx->IsEnd()) {
            EXPECT_TRUE(fx->object()->activeSelf());
        }
    }
    // Exactly three changes means each phase is entered once and none is returned to.
    ASSERT_EQ(changes.size(), 3u);
    EXPECT_EQ(changes[0].first, 10);
    EXPECT_NEAR(changes[0].second, 2 / 60.0f, 1e-4f) << "the first slash sounds in the second frame";
    EXPECT_EQ(changes[1].first, 20);
    // Phases can change only on a whole frame, so the times get a tolerance of one and a half
    // frames: 0.3 s is frame 18, and a neighbouring frame passes too.
    EXPECT_NEAR(changes[1].second, 0.3f, 1.5f / 60);
    EXPECT_EQ(changes[2].first, 30);
    EXPECT_NEAR(changes[2].second, 1.5f, 1.5f / 60);
    EXPECT_NEAR(frames / 60.0f, 4.1f, 1.5f / 60) << "ends at 4.1 s";
    EXPECT_FALSE(fx->object()->activeSelf());
    EXPECT_LT(fx->m_nameText->color().a, 0.02f) << "faded out";
    engine::Vec2 size = fx->m_maskT->sizeDelta();
    EXPECT_NEAR(size.x, 500, 1);
    EXPECT_NEAR(size.y, 380, 1);
    EXPECT_FLOAT_EQ(fx->m_maskT->anchoredPosition().x, 0);
}

TEST(GameRunUi, StickAxisHasADeadZoneAndTopsOutAtTheRim) {
    // The rim is at 64 and the dead zone is 0.15 of it, 9.6 units, so an offset of 5 gives
    // nothing. Beyond that the rest is stretched to the full range, with no jump at the edge: 36.8
    // / 64 = 0.575, and (0.575 - 0.15) / 0.85 = 0.5. Past the rim, as at -300, the value stays at
    // 1 in size.
    const struct {
        engine::Vec2 offset;
        float x, y;
    } cases[] = {{{5, 0}, 0, 0}, {{0, 64}, 0, 1}, {{-300, 0}, -1, 0}, {{0, -36.8f}, 0, -0.5f}};
    for (auto c : cases) {
        engine::Vec2 v = OnScreenStick::AxisFor(c.offset, 64, 0.15f);
        EXPECT_NEAR(v.x, c.x, 0.01f);
        EXPECT_NEAR(v.y, c.y, 0.01f);
    }
}

namespace {
// Feeds a touch at the start of the next frame, where the platform's events go.
struct TouchFeed : engine::EngineSystem {
    int id = 0;
    engine::Vec2 at{};
    engine::TouchPhase phase{};
    bool pending = false;
    // The very low order puts the feed ahead of the other systems, so they see the touch in the
    // same frame.
    int order() const override { return -100000; }
    void beginFrame() override {
        if (pending) engine::Input::setTouch(id, at, phase);
        pending = false;
    }
    // Holds a single event: a second call before a frame has run replaces the first, so each call
    // needs its own run.frames(1).
    void next(int i, engine::Vec2 p, engine::TouchPhase ph) { id = i, at = p, phase = ph, pending = true; }
};
}  // namespace

TEST(GameRunUi, StickFollowsTheFingerThatLandedOnTheFieldPastItsRim) {
    GameRun run;
    TouchFeed feed;
    // The engine is given the address of a local object, so the feed has to be removed again
    // before this test returns.
    engine::Engine::addSystem(&feed);
    auto* stick = engine::SceneManager::findComponent<OnScreenStick>();
    ASSERT_NE(stick, nullptr);
    engine::Vec2 c = stick->m_canvas->canvasToScreen({-200, -100});
    feed.next(7, c, engine::TouchPhase::Began);
    run.frames(1);
    EXPECT_TRUE(stick->isSteering());
    EXPECT_TRUE(stick->m_base->object()->activeSelf());
    // Touches are in screen pixels and the stick's sizes in canvas units; multiplying by the scale
    // factor keeps the distances the same for any window size.
    float k = stick->m_canvas->scaleFactor();
    feed.next(7, {c.x + 400 * k, c.y}, engine::TouchPhase::Moved);  // far past the rim, to the right
    run.frames(1);
    EXPECT_TRUE(stick->isSteering());
    EXPECT_NEAR(engine::Input::getAxisRaw("Horizontal"), 1.0f, 1e-3f);
    // The base stands where the finger landed, at x = -200, so the knob's limit is one radius to
    // the right of that and not at the finger, 400 units away.
    EXPECT_NEAR(stick->m_thumb->anchoredPosition().x, -200 + stick->m_radius, 0.5f) << "the knob stops at the rim";
    feed.next(7, {c.x, c.y + 40 * k}, engine::TouchPhase::Moved);  // screen y down: the stick goes down
    run.frames(1);
    EXPECT_LT(engine::Input::getAxisRaw("Vertical"), -0.4f);
    feed.next(7, {c.x, c.y + 40 * k}, engine::TouchPhase::Ended);
    run.frames(1);
    EXPECT_FALSE(stick->isSteering());
    EXPECT_EQ(engine::Input::getAxisRaw("Vertical"), 0.0f);
    EXPECT_FALSE(stick->m_thumb->object()->activeSelf());

    // Where the enter button would be, while it has nothing to do and is not
    // drawn, the finger steers.
    auto* enter = run.gm().player->m_enterButton;
    engine::Vec2 onEnter = enter->object()->getComponent<engine::RectTransform>()->screenRect().center();
    feed.next(9, onEnter, engine::TouchPhase::Began);
    run.frames(1);
    EXPECT_TRUE(stick->isSteering());
    // Lifted before the next case, so that the steering checked there cannot come from this
    // finger.
    feed.next(9, onEnter, engine::TouchPhase::Ended);
    run.frames(1);
    // A finger that lands on a button is the button's.
    auto* menu = run.gm().m_hambergerButton;
    ASSERT_NE(menu, nullptr);
    engine::Vec2 onButton = menu->object()->getComponent<engine::RectTransform>()->screenRect().center();
    feed.next(8, onButton, engine::TouchPhase::Began);
    run.frames(1);
    EXPECT_FALSE(stick->isSteering());
    feed.next(8, onButton, engine::TouchPhase::Ended);
    run.frames(1);
    engine::Engine::removeSystem(&feed);
}

// The cut-in (with or without the spawner's hand-over), the boss bar and the
// spawner name each stage's boss alike, in both languages.
TEST(GameRunUi, EveryStageNamesItsBossAlikeEverywhere) {
    for (int lang : {0, 1})
        for (int stage = 0; stage < 4; ++stage) {
            GameRun run("Stage1", {}, 0, stage);
            // The scene again, built in the language under test.
            GameManager::laungage = lang;
            engine::SceneManager::loadScene("Stage1");
            run.frames(2);
            GameManager& gm = run.gm();
            SpawnerBase* s = gm.m_spwaner;
            ASSERT_NE(s, nullptr);
            const std::string where = "stage " + std::to_string(stage) + " language " + std::to_string(lang);
            BossEffectScript* fx = gm.m_bossEffect;
            // The texts have two sources, the spawner and setDefaultBossTexts. The cut-in is
            // checked as the scene built it and again after the defaults are written over it, so a
            // name changed in one source alone fails here.
            EXPECT_EQ(fx->m_nameText->text(), s->BossName()) << where;
            EXPECT_EQ(fx->m_logoText->text(), s->BossJobName()) << where;
            setDefaultBossTexts(*fx, stage);  // what shows before a spawner hands its texts over
            EXPECT_EQ(fx->m_nameText->text(), s->BossName()) << where;
            EXPECT_EQ(fx->m_logoText->text(), s->BossJobName()) << where;

            testing_support::quietStage(gm);
            // Jumping to the end of the stage time brings the boss in within two frames, and the
            // name on its bar can then be compared too.
            gm.gameTime = gm.maxGameTime;
            run.frames(2);
            ASSERT_NE(gm.m_boss, nullptr) << where;
            ASSERT_NE(gm.m_gameUI->m_bossNameText, nullptr);
            EXPECT_EQ(gm.m_gameUI->m_bossNameText->text(), s->BossName()) << where;
        }
    // The language is static and would otherwise carry over into the tests that follow.
    GameManager::laungage = 0;
}

// The result panel leaves on Z and on every cancel input, the same test
// every screen uses.
TEST(GameRunUi, TheResultPanelLeavesOnZAndOnEveryCancel) {
    // The key A is the counter-check: without it, a panel that left on any input would pass.
    const struct {
        const char* what;
        std::function<void()> press;
        bool leaves;
    } cases[] = {
        {"Z", [] { engine::Input::setKey(engine::Key::Z, true); }, true},
        {"X", [] { engine::Input::setKey(engine::Key::X, true); }, true},
        {"Escape", [] { engine::Input::setKey(engine::Key::Escape, true); }, true},
        {"Backspace", [] { engine::Input::setKey(engine::Key::Backspace, true); }, true},
        {"pad B", [] { engine::Input::setPadButton(engine::PadButton::B, true); }, true},
        {"right mouse button", [] { engine::Input::setMouseButton(1, true); }, true},
        {"A", [] { engine::Input::setKey(engine::Key::A, true); }, false},
    };
    for (const auto& c : cases) {
        GameRun run;
        GameManager& gm = run.gm();
        testing_support::quietStage(gm);
        gm.GameOver();
        run.frames(40);
        Result* result = gm.uiResult;
        ASSERT_TRUE(result->object()->activeInHierarchy());
        // Opens a new input frame by hand so that the press counts as fresh, and the panel's
        // update() then reads it before any engine frame can move on.
        engine::Input::beginFrame();
        c.press();
        result->update();
        EXPECT_EQ(result->reportState()["last"]["left"] == true, c.leaves) << c.what;
        // Releases the key or button, so the next case does not begin with it held down.
        engine::Input::reset();
    }
}

// The enter button is drawn for a touch player while a spot offers its
// action, and never over the windows that hold the run; hidden, taps pass
// through where it stands, while the keyboard's submit keys still press it.
TEST(GameRunUi, TheEnterButtonShowsOnlyForATouchPlayerWhileItCanAct) {
    enum class State { Running, LevelUp, Roulette, CutIn, Result, Options };
    const struct {
        const char* what;
        // Two separate signs of a touch player: a touch already seen, or a touch screen being
        // present. Either is enough, but the button also needs a spot and a run that nothing
        // holds.
        bool touchSeen, touchScreen, spot;
        State state;
        bool shown;
    } cases[] = {
        {"desktop, nothing to do", false, false, false, State::Running, false},
        {"desktop on a spot", false, false, true, State::Running, false},
        {"after a touch, nothing to do", true, false, false, State::Running, false},
        {"after a touch, on a spot", true, false, true, State::Running, true},
        {"touch screen, on a spot", false, true, true, State::Running, true},
        {"level-up window", true, false, true, State::LevelUp, false},
        {"roulette", true, false, true, State::Roulette, false},
        {"boss cut-in", true, false, true, State::CutIn, false},
        {"result", true, false, true, State::Result, false},
        {"options pause", true, false, true, State::Options, false},
    };
    for (const auto& c : cases) {
        GameRun run;
        GameManager& gm = run.gm();
        testing_support::quietStage(gm);
        // Clears the flag left by the previous case before this case sets its own.
        InputEx::ResetForTests();
        InputEx::s_isTouchSeen = c.touchSeen;
        engine::Input::setTouchScreenPresent(c.touchScreen);
        if (c.spot) gm.player->ShowButtonUI("");
        run.frames(60);  // past the level-up window's first closing countdown
        switch (c.state) {
        case State::Running: break;
        case State::LevelUp: gm.exp = 3; break;
        case State::Roulette: gm.GoChestBoxMode(2); break;
        case State::CutIn: gm.BossEffect(); break;
        case State::Result: gm.GameOver(); break;
        // Stands for the options pause: frames still pass below, but game time does not.
        case State::Options: engine::Time::setTimeScale(0); break;
        }
        run.frames(40);
        engine::UIButton* enter = gm.player->m_enterButton;
        auto* view = enter->object()->getComponent<EnterButtonView>();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->IsShown(), c.shown) << c.what;
        auto* image = enter->object()->getComponent<engine::UIImage>();
        // Hiding turns off the image and not the button, which is how taps can pass through while
        // submit keys still find it.
        EXPECT_EQ(image->enabled(), c.shown) << c.what;
        // Taps and the submit target are compared just for a running stage, where no window
        // competes for them.
        if (c.state == State::Running) {
            engine::Vec2 at = enter->object()->getComponent<engine::RectTransform>()->screenRect().center();
            EXPECT_EQ(engine::UIEventSystem::raycast(at) == image, c.shown) << c.what;
            EXPECT_EQ(engine::UIEventSystem::submitTarget(), enter) << c.what << ": Z still presses it";
        }
        // Undoes the options case; the 60 frames that open the next case need time to run.
        engine::Time::setTimeScale(1);
    }
    InputEx::ResetForTests();
}
