/*
 * Checks how the keyboard and pad selection moves between controls and who receives a submit
 * press. The tests place real controls on the fixture's canvas, feed input by hand and run the
 * event system's navigate and submit passes directly, so each step takes effect before the next
 * check. Most start from the same grid of buttons and read the result back as the selected
 * object's name, which makes a failure readable.
 */
#include <gtest/gtest.h>

#include "engine/ui/UIButton.h"
#include "engine/ui/UISlider.h"
#include "ui/UiTestSupport.h"

using namespace engine;
using ui_testing::UiFixture;

namespace {
// A 3 x 2 grid of buttons named by row and column, 120 units apart.
struct Grid {
    // Indexed as [row][column]. Row 0 is the upper one at y = 60 and row 1 lies at y = -60; the
    // columns stand at x = -120, 0 and 120, so B02 is centred on (120, 60).
    UIButton* at[2][3];
};
}  // namespace

class UiSelection : public UiFixture {
protected:
    Grid grid() {
        Grid g{};
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 3; ++c)
                g.at[r][c] = UIFactory::button("B" + std::to_string(r) + std::to_string(c), &canvas->transform(), "",
                                               {100, 40}, {(c - 1) * 120.0f, 60.0f - r * 120.0f});
        return g;
    }
    // Gives "none" for an empty selection, so tests can compare names without a null check.
    std::string selectedName() {
        UISelectable* s = UIEventSystem::selected();
        return s ? s->object()->name() : "none";
    }
};

TEST_F(UiSelection, UiNavigationArrowsMoveToTheNearestSelectableThatWay) {
    Grid g = grid();
    key(Key::Right);
    EXPECT_EQ(selectedName(), "none") << "nothing moves while nothing is selected";
    g.at[0][0]->select();
    // Each step goes on from where the last one ended, beginning at B00, so the order of the
    // entries matters.
    const std::pair<Key, const char*> steps[] = {
        {Key::Right, "B01"}, {Key::Right, "B02"}, {Key::Right, "B02"},  // nothing further right
        {Key::Down, "B12"},  {Key::Left, "B11"},  {Key::Up, "B01"},
    };
    for (auto [k, want] : steps) {
        key(k);
        EXPECT_EQ(selectedName(), want);
    }
    // B10 is disabled along with B00 because it too lies to the left of B01, one row lower, and
    // could otherwise take the selection.
    g.at[0][0]->setInteractable(false);
    g.at[1][0]->setInteractable(false);
    key(Key::Left);
    EXPECT_EQ(selectedName(), "B01") << "controls that are not interactable are skipped, and nothing else lies left";

    // The fixture's key() handles only keyboard keys, so the pad press is spelled out: new frame,
    // button down, navigation pass, button up.
    Input::beginFrame();
    Input::setPadButton(PadButton::DPadDown, true);
    UIEventSystem::instance().navigate();
    Input::setPadButton(PadButton::DPadDown, false);
    EXPECT_EQ(selectedName(), "B11") << "the pad's D-pad moves it too";
    EXPECT_EQ(g.at[1][1]->state(), UISelectable::State::Selected);
    EXPECT_EQ(g.at[0][1]->state(), UISelectable::State::Normal);

    g.at[1][1]->object()->setActive(false);
    SceneObject::destroy(g.at[1][1]->object());
    engine_->frames(1);  // the destruction happens at the end of a frame
    EXPECT_EQ(selectedName(), "none") << "the selection goes with its object";
}

TEST_F(UiSelection, UiNavigationSkipsControlsOfACanvasThatIsNotDrawn) {
    Grid g = grid();
    // A second canvas, switched off, with a button right next to B02.
    Canvas* hidden = UIFactory::canvas("Hidden", 5);
    // Ghost sits 120 units to the right of B02 in the same row, so once its canvas is enabled it
    // is the control the Right key finds. The same key is pressed before and after to show that
    // the canvas alone decides.
    UIFactory::button("Ghost", &hidden->transform(), "", {100, 40}, {240, 60});
    hidden->setEnabled(false);
    g.at[0][2]->select();
    key(Key::Right);
    EXPECT_EQ(selectedName(), "B02");
    hidden->setEnabled(true);
    key(Key::Right);
    EXPECT_EQ(selectedName(), "Ghost");
}

TEST_F(UiSelection, UiNavigationSelectedSliderTakesArrowsAlongItsTrack) {
    Grid g = grid();
    // The slider lies straight below B11. Left and Right belong to it while it is selected: two
    // presses take the value from 4 to 6, while Up still leaves for B11.
    UISlider* s = UIFactory::slider("Slider", &canvas->transform(), {220, 20}, {0, -160}, 0, 10, 4, true);
    g.at[1][1]->select();
    key(Key::Down);
    EXPECT_EQ(selectedName(), "Slider");
    key(Key::Right);
    key(Key::Right);
    EXPECT_EQ(s->value(), 6);
    EXPECT_EQ(selectedName(), "Slider");
    key(Key::Up);
    EXPECT_EQ(selectedName(), "B11");
}

TEST_F(UiSelection, UiSubmitClicksTheSelectionElseTheSubmitTarget) {
    Grid g = grid();
    UIButton* enter = UIFactory::button("Enter", &canvas->transform(), "Enter", {100, 40}, {0, -200});
    enter->setSubmitTarget(true);
    // The listeners hold references to these locals, so no click may reach the buttons once the
    // test body has ended.
    int entered = 0, picked = 0;
    enter->addClickListener([&] { ++entered; });
    g.at[0][2]->addClickListener([&] { ++picked; });

    for (Key k : {Key::Z, Key::Return, Key::Space}) key(k);
    EXPECT_EQ(entered, 3) << "nothing selected: the submit target takes Z, Return and Space";
    Input::beginFrame();
    Input::setPadButton(PadButton::A, true);
    UIEventSystem::instance().submit();
    Input::setPadButton(PadButton::A, false);
    EXPECT_EQ(entered, 4) << "and the pad's A";

    g.at[0][2]->select();
    key(Key::Z);
    EXPECT_EQ(picked, 1);
    EXPECT_EQ(entered, 4) << "the selection took the press";
    // B02 stays selected while disabled, so this press tests the fallback itself and not an empty
    // selection.
    g.at[0][2]->setInteractable(false);
    key(Key::Z);
    EXPECT_EQ(picked, 1);
    EXPECT_EQ(entered, 5) << "a selection that cannot be pressed leaves it to the submit target";

    enter->setInteractable(false);
    key(Key::Z);
    EXPECT_EQ(entered, 5) << "a submit target that is not interactable is not pressed";
    enter->setInteractable(true);

    // Of two marked buttons, the one on the canvas drawn on top is pressed.
    Canvas* over = UIFactory::canvas("Over", 10);
    UIButton* top = UIFactory::button("OverEnter", &over->transform(), "", {50, 50}, {300, 0});
    top->setSubmitTarget(true);
    EXPECT_EQ(UIEventSystem::submitTarget(), top);
    // Deactivating the upper canvas takes its marked button out of the choice, and the target
    // falls back to Enter, which had to be interactable again by now.
    over->object()->setActive(false);
    EXPECT_EQ(UIEventSystem::submitTarget(), enter);

    // A pointer click does not move the keyboard's selection.
    g.at[0][2]->setInteractable(true);
    // The point (0, 60) is the centre of B01, while B02 spans x from 70 to 170, so the click lands
    // on a button other than the selected one.
    clickAt({0, 60});
    EXPECT_EQ(selectedName(), "B02");
}
