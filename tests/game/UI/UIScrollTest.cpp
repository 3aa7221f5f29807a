// The keyboard and pad list over a scroll view: cursor, tint, enter, the
// automatic follow and mouse mode. The list is stepped by hand (start, then
// one update per "frame") with the input latches set as the input update
// would leave them, so nothing else of the frame interferes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Input/InputEx.h"
#include "UI/UIScroll.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIScrollView.h"
#include "ui/UiTestSupport.h"

using namespace engine;

namespace {
enum class Dir { None, Up, Down, Left, Right };

struct GameUIScroll : ui_testing::UiFixture {
    UIScrollView* view = nullptr;
    UIScroll* list = nullptr;
    std::vector<UIButton*> buttons;
    std::vector<int> clicks;

    // `rows` entries of 40 units under a viewport 160 high (4 fit), no spacing.
    void build(int rows, int perRow = 1) {
        InputEx::ResetForTests();
        view = UIFactory::scrollView("List", &canvas->transform(), {208, 168}, {}, 0);
        if (perRow > 1) view->content()->object()->getComponent<UIListLayout>()->setColumns(perRow);
        for (int i = 0; i < rows; ++i) {
            UIButton* b = UIFactory::button("Row" + std::to_string(i), &view->content()->transform(), "", {200, 40});
            b->addClickListener([this, i] { clicks.push_back(i); });
            buttons.push_back(b);
        }
        UIEventSystem::applyLayouts();
        list = view->object()->addComponent<UIScroll>();
        list->m_horizontalLength = perRow;
        list->start();
    }
    void TearDown() override {
        InputEx::ResetForTests();
        UiFixture::TearDown();
    }
    // One frame: the latches as the input update leaves them for a fresh
    // direction press, then the list's step.
    void frame(Dir d = Dir::None) {
        InputEx::s_isUp = InputEx::s_isDown = InputEx::s_isLeft = InputEx::s_isRight = false;
        InputEx::s_isUp2 = d == Dir::Up;
        InputEx::s_isDown2 = d == Dir::Down;
        InputEx::s_isLeft2 = d == Dir::Left;
        InputEx::s_isRight2 = d == Dir::Right;
        if (InputEx::s_enterCount > 0) --InputEx::s_enterCount;
        list->update();
        view->clampContent();
    }
    bool tinted(int i) const {
        return buttons[i]->object()->getComponent<UIImage>()->color() == UIScroll::kCursorColor;
    }
    int tintedCount() const {
        int n = 0;
        for (size_t i = 0; i < buttons.size(); ++i) n += tinted(static_cast<int>(i));
        return n;
    }
    // Frames until the follow settles (or a limit).
    int settle(int limit = 600) {
        for (int f = 0; f < limit; ++f) {
            frame();
            if (list->m_text == "in") return f;
        }
        return limit;
    }
};
}  // namespace

TEST_F(GameUIScroll, CursorStartsOnTheFirstEntryAndStaysInsideTheList) {
    build(6);
    frame();
    EXPECT_EQ(list->m_index, 0);
    EXPECT_TRUE(tinted(0));
    EXPECT_EQ(tintedCount(), 1);
    frame(Dir::Up);
    EXPECT_EQ(list->m_index, 0) << "up on the first entry stays there";
    frame(Dir::Left);
    frame(Dir::Right);
    EXPECT_EQ(list->m_index, 0) << "a single column ignores left and right";
    for (int i = 0; i < 8; ++i) frame(Dir::Down);
    EXPECT_EQ(list->m_index, 5) << "down on the last entry stays there";
    EXPECT_TRUE(tinted(5));
    EXPECT_EQ(tintedCount(), 1) << "the entries left behind are white again";
}

TEST_F(GameUIScroll, GridStepsByOneSidewaysAndByARowUpAndDown) {
    build(9, 3);
    frame();
    frame(Dir::Down);
    EXPECT_EQ(list->m_index, 3);
    frame(Dir::Right);
    EXPECT_EQ(list->m_index, 4);
    frame(Dir::Left);
    frame(Dir::Left);
    EXPECT_EQ(list->m_index, 2);
    frame(Dir::Up);
    EXPECT_EQ(list->m_index, 0) << "above the first row clamps to the first entry";
}

TEST_F(GameUIScroll, EnterClicksTheCursorsButtonButNotPastAnEnd) {
    build(5);
    // An entry whose button sits below it (a row with its own buy button).
    RectTransform* holder = UIFactory::rect("Holder", &view->content()->transform(), {200, 40});
    UIButton* inner = UIFactory::button("Inner", &holder->transform(), "", {60, 30});
    holder->object()->addComponent<UIImage>();
    int innerClicks = 0;
    inner->addClickListener([&] { ++innerClicks; });
    frame();
    for (int i = 0; i < 2; ++i) frame(Dir::Down);
    InputEx::SetEnter();
    frame();
    EXPECT_EQ(clicks, (std::vector<int>{2}));
    EXPECT_TRUE(list->m_isMouseMode) << "an enter pulse hands the list to the pointer";

    for (int i = 0; i < 3; ++i) frame(Dir::Down);
    EXPECT_EQ(list->m_index, 5);
    InputEx::SetEnter();
    frame();
    EXPECT_EQ(innerClicks, 1) << "an entry without its own button clicks the first one inside it";

    // The pulse lives across one frame boundary; pressing down past the end
    // in that frame picks nothing, then the cursor is back on the last entry.
    InputEx::SetEnter();
    frame(Dir::Down);
    EXPECT_EQ(innerClicks, 1);
    EXPECT_EQ(list->m_index, 5);
    InputEx::ResetForTests();
    Input::setMouseButton(0, true);
    InputEx::SetEnter();
    frame();
    Input::setMouseButton(0, false);
    EXPECT_EQ(innerClicks, 1) << "a pulse while the pointer is held is the pointer's own press";
}

TEST_F(GameUIScroll, FollowScrollsUntilTheEntryIsFullyVisible) {
    build(12);
    frame();
    EXPECT_EQ(list->m_text, "in");
    EXPECT_FLOAT_EQ(view->verticalNormalizedPosition(), 1);
    for (int i = 0; i < 3; ++i) frame(Dir::Down);
    EXPECT_EQ(list->m_text, "in") << "the fourth row already shows: no scrolling";
    EXPECT_FLOAT_EQ(view->verticalNormalizedPosition(), 1);

    for (int i = 0; i < 5; ++i) frame(Dir::Down);  // row 8, well below the view
    EXPECT_EQ(list->m_text, "down");
    int frames = settle();
    EXPECT_LT(frames, 600);
    // Fully visible now: its rectangle lies inside the viewport's.
    RectF row = buttons[8]->object()->getComponent<RectTransform>()->screenRect();
    RectF port = list->m_viewPortT->screenRect();
    EXPECT_GE(row.y + 0.01f, port.y);
    EXPECT_LE(row.y + row.h, port.y + port.h + 0.01f);
    EXPECT_LT(view->verticalNormalizedPosition(), 1);

    for (int i = 0; i < 8; ++i) frame(Dir::Up);
    EXPECT_EQ(list->m_text, "up");
    settle();
    EXPECT_FLOAT_EQ(view->verticalNormalizedPosition(), 1) << "back at the top";

    // The last row: the view ends at the bottom of the list.
    for (int i = 0; i < 11; ++i) frame(Dir::Down);
    settle();
    EXPECT_NEAR(view->verticalNormalizedPosition(), 0, 0.03f);
}

TEST_F(GameUIScroll, PointerOnTheListStopsTheFollowUntilTheNextDirection) {
    build(12);
    frame();
    mouse({0, 0});  // over the list
    EXPECT_TRUE(list->m_isMouseMode);
    list->OnClickButton(8);
    for (int i = 0; i < 30; ++i) frame();
    EXPECT_FLOAT_EQ(view->verticalNormalizedPosition(), 1) << "no follow in mouse mode";
    EXPECT_EQ(list->m_index, 8);
    EXPECT_TRUE(tinted(8));
    frame(Dir::Down);
    EXPECT_FALSE(list->m_isMouseMode);
    EXPECT_LT(settle(), 600);
    EXPECT_LT(view->verticalNormalizedPosition(), 1);

    list->OnClickSlider();
    EXPECT_TRUE(list->m_isMouseMode);
}

TEST_F(GameUIScroll, ClickingAnEntryMovesTheCursorAndItsTintAtTheNextFrame) {
    build(6);
    frame();
    list->OnClickButton(3);
    EXPECT_EQ(list->m_index, 3);
    EXPECT_FALSE(tinted(0)) << "the old cursor entry is white at once";
    EXPECT_FALSE(tinted(3));
    frame();
    EXPECT_TRUE(tinted(3));
    EXPECT_EQ(tintedCount(), 1);
}

TEST_F(GameUIScroll, ASwitchedOffTemplateRowIsNeverTheCursor) {
    build(4);
    buttons[0]->object()->setActive(false);  // the row the others were copied from
    frame();
    EXPECT_EQ(list->m_index, 1) << "the cursor starts on the first row that shows";
    EXPECT_TRUE(tinted(1));
    InputEx::SetEnter();
    frame(Dir::Up);
    EXPECT_TRUE(clicks.empty()) << "up onto the template picks nothing";
    EXPECT_EQ(list->m_index, 1);
    buttons[3]->object()->setActive(false);
    frame(Dir::Down);
    frame(Dir::Down);
    EXPECT_EQ(list->m_index, 2) << "nor at the other end";
}

TEST_F(GameUIScroll, AnEmptyListDoesNothing) {
    build(0);
    InputEx::SetEnter();
    frame(Dir::Down);
    frame();
    EXPECT_EQ(list->m_index, 0);
    EXPECT_EQ(list->m_cursorT, nullptr);
}
