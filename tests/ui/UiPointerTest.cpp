/*
 * Drives the UI's pointer routing with hand-fed mouse and touch input and checks which objects
 * hear which events, and in what order. Each mouse step starts an input frame, sets the pointer
 * and runs one routing pass. The pointer's place and the objects it has entered carry over between
 * steps, so later expectations rest on where the earlier steps left it.
 */
#include <gtest/gtest.h>

#include "engine/ui/UIButton.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UIText.h"
#include "ui/UiTestSupport.h"

using namespace engine;
using ui_testing::UiFixture;
using Events = std::vector<std::string>;

TEST_F(UiFixture, UiPointerEventsBubbleToTheNearestBehaviour) {
    UIImage* panel = box("Panel", &canvas->transform(), {300, 300}, {});
    UIImage* button = box("Button", &panel->transform(), {100, 60}, {});
    UIImage* icon = box("Icon", &button->transform(), {20, 20}, {});
    // The icon gets no log, so a press on it has to climb to the button; panel and button are both
    // its ancestors, so both are entered.
    logOn(panel->object());
    logOn(button->object());
    (void)icon;

    clickAt({0, 0});  // on the icon, which has no behaviour
    EXPECT_EQ(log, (Events{"enter:Button", "enter:Panel", "down:Button", "up:Button", "click:Button"}))
        << "enter reaches every object the pointer came into, child first; presses stop at the nearest";
    log.clear();
    clickAt({120, 0});  // the panel only
    // The button reaches 50 units from the centre and the panel 150, so x = 120 leaves only the
    // button; the panel, already entered, gets no second enter.
    EXPECT_EQ(log, (Events{"exit:Button", "down:Panel", "up:Panel", "click:Panel"}));
}

TEST_F(UiFixture, UiPointerClickNeedsPressAndReleaseOnTheSameElement) {
    UIButton* a = UIFactory::button("A", &canvas->transform(), "A", {100, 40}, {-100, 0});
    UIButton* b = UIFactory::button("B", &canvas->transform(), "B", {100, 40}, {100, 0});
    int clicksA = 0, clicksB = 0;
    a->addClickListener([&] { ++clicksA; });
    b->addClickListener([&] { ++clicksB; });

    press({-100, 0});
    EXPECT_EQ(a->state(), UISelectable::State::Pressed);
    mouse({100, 0});
    EXPECT_EQ(a->state(), UISelectable::State::Normal) << "the pressed look needs the pointer on it";
    release({100, 0});
    EXPECT_EQ(clicksA + clicksB, 0) << "pressed on A, released on B";

    press({-100, 0});
    mouse({100, 0});
    mouse({-100, 0});
    release({-100, 0});
    EXPECT_EQ(clicksA, 1) << "sliding off and back still clicks";

    a->setInteractable(false);
    clickAt({-100, 0});
    EXPECT_EQ(clicksA, 1) << "not interactable";
    EXPECT_EQ(a->state(), UISelectable::State::Disabled);
    a->setInteractable(true);

    // Switched off while held: it is let go, and the release clicks nothing.
    logOn(b->object());
    press({100, 0});
    b->object()->setActive(false);
    // This pass runs while B is off, so the press is over before B comes back: the release then
    // brings a fresh enter but neither an up nor a click.
    mouse({100, 0});
    b->object()->setActive(true);
    release({100, 0});
    EXPECT_EQ(clicksB, 0);
    EXPECT_EQ(log, (Events{"enter:B", "down:B", "exit:B", "up:B", "enter:B"}));
}

TEST_F(UiFixture, UiPointerEnterExitOrderForMouseTouchAndSwitchingOff) {
    UIImage* a = box("A", &canvas->transform(), {100, 100}, {-100, 0});
    UIImage* b = box("B", &canvas->transform(), {100, 100}, {100, 0});
    logOn(a->object());
    logOn(b->object());
    logOn(canvas->object());

    mouse({-100, 0});
    mouse({100, 0});
    EXPECT_EQ(log, (Events{"enter:A", "enter:Canvas", "exit:A", "enter:B"}))
        << "exit before enter; the canvas stays entered";
    log.clear();
    b->object()->setActive(false);
    mouse({100, 0});
    // The canvas is entered through a child under the pointer; with B off nothing is hit, so the
    // canvas is left too.
    EXPECT_EQ(log, (Events{"exit:B", "exit:Canvas"})) << "switched off under the pointer";
    log.clear();
    b->object()->setActive(true);
    mouse({100, 0});
    EXPECT_EQ(log, (Events{"enter:B", "enter:Canvas"}));
    log.clear();
    mouse({400, 200});
    EXPECT_EQ(log, (Events{"exit:B", "exit:Canvas"}));
    log.clear();

    // A touch enters before it presses, and leaves when lifted.
    Input::beginFrame();
    Input::setTouch(3, screen({-100, 0}), TouchPhase::Began);
    // The fixture's steps only move the mouse, so touches are routed by hand. The mouse still
    // rests at (400, 200) over nothing and adds no events here.
    UIEventSystem::instance().routePointers();
    EXPECT_TRUE(UIEventSystem::isPointerOverUI(3));
    EXPECT_TRUE(UIEventSystem::isPointerCaptured(3));
    Input::beginFrame();
    Input::setTouch(3, screen({-100, 0}), TouchPhase::Ended);
    UIEventSystem::instance().routePointers();
    EXPECT_EQ(log, (Events{"enter:A", "enter:Canvas", "down:A", "up:A", "click:A", "exit:A", "exit:Canvas"}));
    EXPECT_FALSE(UIEventSystem::isPointerCaptured(3));
}

TEST_F(UiFixture, UiPointerCaptureTellsGameInputToKeepOff) {
    box("Stickless", &canvas->transform(), {100, 100}, {-200, 0});
    mouse({200, 0});
    EXPECT_FALSE(UIEventSystem::isPointerOverUI());
    press({200, 0});
    EXPECT_FALSE(UIEventSystem::isPointerCaptured()) << "a press on the field is the game's";
    release({200, 0});
    press({-200, 0});
    mouse({200, 0});
    EXPECT_FALSE(UIEventSystem::isPointerOverUI());
    EXPECT_TRUE(UIEventSystem::isPointerCaptured()) << "a press that began on the UI stays the UI's";
    release({200, 0});
    EXPECT_FALSE(UIEventSystem::anyPointerCaptured());
}

TEST_F(UiFixture, UiPointerDragOnAListRowScrollsInsteadOfClicking) {
    UIScrollView* view = UIFactory::scrollView("List", &canvas->transform(), {200, 108}, {}, 0);
    int clicks = 0;
    for (int i = 0; i < 10; ++i) {
        UIButton* row = UIFactory::button("Row" + std::to_string(i), &view->content()->transform(), "row", {0, 50});
        row->addClickListener([&] { ++clicks; });
    }
    // The rows must be placed before the first click, and no engine frame runs here to do it.
    UIEventSystem::applyLayouts();
    ASSERT_NEAR(view->verticalNormalizedPosition(), 1, 1e-4f);

    clickAt({0, 20});
    EXPECT_EQ(clicks, 1) << "a still press is a click";
    press({0, 20});
    mouse({0, 24});  // under the drag threshold
    mouse({0, 60});
    release({0, 60});
    EXPECT_EQ(clicks, 1) << "the drag took the press";
    // The content moves by the whole 60 - 20 = 40 from the press point, including the 4 units
    // under the threshold. The release at y = 60 is above the view's top edge at 54, so the drag
    // holds outside the view.
    EXPECT_NEAR(view->content()->anchoredPosition().y, 40, 1e-3f) << "the content followed the pointer up";
    EXPECT_LT(view->verticalNormalizedPosition(), 1);
}
