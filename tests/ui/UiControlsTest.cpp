/*
 * Drives one control per test, through its setters or through pointer input, and checks its value,
 * its position and which changes its listeners hear. Pointer helpers take canvas units from the
 * centre of the canvas, while screenRect answers in window pixels. Steps build on the state left
 * by the step before, so their order matters.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/UIButton.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UIToggle.h"
#include "ui/UiTestSupport.h"

using namespace engine;
using ui_testing::UiFixture;

TEST_F(UiFixture, UiSliderKeepsItsRangeRoundsWholeNumbersAndSetsSilently) {
    UISlider* s = UIFactory::slider("Slider", &canvas->transform(), {220, 20}, {}, 0, 10, 0, true);
    std::vector<float> heard;
    s->addValueChangedListener([&](float v) { heard.push_back(v); });
    struct Case {
        float set, want;
    };
    // The order of the rows counts: NAN keeps the value already there, here the 10 left by 99.
    // Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. NAN and 9.6 change nothing,
    // which is why seven sets are heard five times.
    const Case cases[] = {{3.4f, 3}, {2.5f, 2}, {3.5f, 4}, {-5, 0}, {99, 10}, {NAN, 10}, {9.6f, 10}};
    for (const Case& c : cases) {
        s->setValue(c.set);
        EXPECT_EQ(s->value(), c.want) << "set " << c.set;
    }
    EXPECT_EQ(heard, (std::vector<float>{3, 2, 4, 0, 10})) << "only changes are heard";
    s->setValueWithoutNotify(7);
    EXPECT_EQ(s->value(), 7);
    EXPECT_EQ(heard.size(), 5u);
    s->setRange(0, 5);
    EXPECT_EQ(s->value(), 5) << "a narrower range pulls the value in, and says so";
    EXPECT_EQ(heard.back(), 5);

    // Rounding goes off first, or 0.25 could not be held. Between -1 and 1 it lies (0.25 + 1) / 2
    // = 0.625 of the way along.
    s->setWholeNumbers(false);
    s->setRange(-1, 1);
    s->setValue(0.25f);
    EXPECT_FLOAT_EQ(s->normalizedValue(), 0.625f);
    s->setRange(1, -1);  // reversed bounds still keep the value between them
    s->setValue(3);
    EXPECT_EQ(s->value(), 1);
}

TEST_F(UiFixture, UiSliderFollowsThePointer) {
    // Track: 220 wide, the handle area inset by half the height (10) each side: x from -100 to 100.
    UISlider* s = UIFactory::slider("Slider", &canvas->transform(), {220, 20}, {}, 0, 10, 0, true);
    clickAt({0, 0});
    EXPECT_EQ(s->value(), 5) << "a press on the track jumps there";
    RectF handle = s->handleRect()->screenRect();
    EXPECT_NEAR(handle.center().x, 480, 1e-3f);
    press({50, 0});
    mouse({100, 5});
    EXPECT_EQ(s->value(), 10);
    mouse({-300, 0});
    EXPECT_EQ(s->value(), 0) << "past the end stays at the end";
    release({-300, 0});

    // Grabbing the handle off its centre does not make it jump.
    s->setValue(5);
    // The handle's centre is at 0 for the value 5. Ten steps share 200 units of travel, so moving
    // from 6 to 26 is exactly one step.
    press({6, 0});
    EXPECT_EQ(s->value(), 5);
    mouse({26, 0});
    EXPECT_EQ(s->value(), 6);
    release({26, 0});
}

TEST_F(UiFixture, UiScrollViewClampsItsPosition) {
    UIScrollView* view = UIFactory::scrollView("List", &canvas->transform(), {200, 108}, {}, 0);
    for (int i = 0; i < 10; ++i) UIFactory::rect("Row" + std::to_string(i), &view->content()->transform(), {0, 50});
    UIEventSystem::applyLayouts();
    EXPECT_NEAR(view->scrollRange(), 400, 1e-3f);
    struct Case {
        float set, want, anchoredY;
    };
    // With 400 to scroll and 1 at the top, the offset is (1 - position) * 400. NAN keeps the
    // position set by the row before it, so those two rows belong together.
    const Case cases[] = {{0.5f, 0.5f, 200}, {-1, 0, 400}, {2, 1, 0}, {0.25f, 0.25f, 300}, {NAN, 0.25f, 300}};
    for (const Case& c : cases) {
        view->setVerticalNormalizedPosition(c.set);
        EXPECT_NEAR(view->verticalNormalizedPosition(), c.want, 1e-4f) << "set " << c.set;
        EXPECT_NEAR(view->content()->anchoredPosition().y, c.anchoredY, 1e-3f) << "grows as the list scrolls down";
    }
    view->scrollBy(1000);
    EXPECT_NEAR(view->verticalNormalizedPosition(), 0, 1e-4f);

    // The wheel under the mouse: a notch away from the user goes back up.
    mouse({0, 0});
    // The list stood at its end, offset 400, so reaching 360 makes one notch worth 40 units.
    Input::beginFrame();
    Input::addMouseWheel(1);
    UIEventSystem::instance().routePointers();
    EXPECT_NEAR(view->content()->anchoredPosition().y, 360, 1e-3f);

    // Fewer rows than fit: it stays at the top.
    for (int i = 2; i < 10; ++i) view->content()->transform().child(i)->object()->setActive(false);
    // The two rows left fit, so applying the layouts must give up the old offset. With nothing to
    // scroll the position reads 1, and asking for 0 moves nothing.
    UIEventSystem::applyLayouts();
    EXPECT_NEAR(view->content()->anchoredPosition().y, 0, 1e-3f);
    EXPECT_EQ(view->verticalNormalizedPosition(), 1);
    view->setVerticalNormalizedPosition(0);
    EXPECT_NEAR(view->content()->anchoredPosition().y, 0, 1e-3f);
}

TEST_F(UiFixture, UiToggleFlipsOnClickAndShowsItsMark) {
    UIToggle* t = UIFactory::toggle("Check", &canvas->transform(), "sound", {160, 30}, {});
    std::vector<bool> heard;
    t->addValueChangedListener([&](bool on) { heard.push_back(on); });
    clickAt({-65, 0});
    clickAt({-65, 0});
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
    EXPECT_FALSE(t->checkmark()->enabled());
    t->setIsOnWithoutNotify(true);
    EXPECT_TRUE(t->checkmark()->enabled());
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(UiFixture, UiButtonListenersCanChangeWhileClicking) {
    UIButton* b = UIFactory::button("B", &canvas->transform(), "B", {100, 40});
    int first = 0, second = 0;
    // Empties the list while click() is still working through it; the second listener must run all
    // the same, giving 1 + 1 = 2.
    b->addClickListener([&] {
        ++first;
        b->removeAllListeners();
    });
    int id = b->addClickListener([&] { ++second; });
    EXPECT_TRUE(b->click());
    EXPECT_EQ(first + second, 2) << "every listener present at the click runs";
    EXPECT_EQ(b->listenerCount(), 0u);
    id = b->addClickListener([&] { ++second; });
    b->removeClickListener(id);
    b->click();
    EXPECT_EQ(second, 1);
    b->object()->setActive(false);
    EXPECT_FALSE(b->click()) << "an inactive button does not click";
}
