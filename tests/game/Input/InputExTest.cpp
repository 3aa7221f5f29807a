/*
 * Checks how InputEx turns raw axes, buttons and a requested Enter pulse into answers that hold
 * for one frame. The fixture's tests need no running game: step starts a new input frame, sets
 * both axes and calls InputEx::Update, and the queries are read after it. Input and InputEx keep
 * static state, so the fixture resets both before and after each test. The pad test runs a GameRun
 * instead, as the check for pads happens while frames run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "Input/InputEx.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "support/GameRun.h"

using testing_support::GameRun;

namespace {
// One input update with the raw axes at (h, v); the devices' own edges are
// cleared first, as at the start of a frame.
void step(float h, float v) {
    engine::Input::beginFrame();
    engine::Input::setScriptAxis("Horizontal", h);
    engine::Input::setScriptAxis("Vertical", v);
    InputEx::Update();
}

struct GameInputEx : ::testing::Test {
    void SetUp() override {
        engine::Input::reset();
        InputEx::ResetForTests();
    }
    void TearDown() override {
        engine::Input::reset();
        InputEx::ResetForTests();
    }
};
}  // namespace

TEST_F(GameInputEx, EdgesAreStrictOneFrameAndIndependentPerAxis) {
    step(0.1f, -0.1f);
    EXPECT_FALSE(InputEx::IsRight() || InputEx::IsDown()) << "exactly 0.1 is not pressed";

    int downs = 0;
    for (int i = 0; i < 10; ++i) {
        step(0, -1);
        downs += InputEx::IsDown();
    }
    EXPECT_EQ(downs, 1) << "a held direction gives one edge, no repeat";
    step(0, 0);
    step(0, -1);
    EXPECT_TRUE(InputEx::IsDown()) << "release and press again: a new edge";

    // The vertical axis jumps from -1 to 1 with no rest at 0 between, and still gives an Up edge.
    step(-1, 1);
    EXPECT_TRUE(InputEx::IsUp());
    EXPECT_TRUE(InputEx::IsLeft());
    EXPECT_FALSE(InputEx::IsDown() || InputEx::IsRight());
}

TEST_F(GameInputEx, EnterPulseSpansOneFrameBoundaryAndIgnoresAHeldPointer) {
    EXPECT_FALSE(InputEx::IsEnter() || InputEx::_IsFire() || InputEx::IsEnterButton());
    InputEx::SetEnter();
    // Two requests leave the count at 2 and the pulse still ends at the second update, so they do
    // not add up to a longer one.
    InputEx::SetEnter();
    EXPECT_EQ(InputEx::s_enterCount, 2);
    step(0, 0);
    EXPECT_TRUE(InputEx::IsEnter());
    EXPECT_TRUE(InputEx::IsEnterButton());
    engine::Input::setMouseButton(0, true);
    EXPECT_TRUE(InputEx::IsEnter());
    EXPECT_FALSE(InputEx::IsEnterButton()) << "tested at call time while the pointer is held";
    engine::Input::setMouseButton(0, false);
    step(0, 0);
    EXPECT_FALSE(InputEx::IsEnter());
}

TEST_F(GameInputEx, TouchEdgeAndCancelOnlyInTheFrameTheButtonWentDown) {
    // Pressing before a call to step would not do here: its beginFrame would clear the button
    // edges before Update sees them.
    engine::Input::beginFrame();
    engine::Input::setMouseButton(0, true);
    engine::Input::setMouseButton(1, true);
    InputEx::Update();
    EXPECT_TRUE(InputEx::IsTouch());
    EXPECT_TRUE(InputEx::IsCancel());
    step(0, 0);
    EXPECT_FALSE(InputEx::IsTouch()) << "still held";
    EXPECT_FALSE(InputEx::IsCancel()) << "still held";
    // No update follows this press, so IsCancel must read the key at call time.
    engine::Input::setKey(engine::Key::Backspace, true);
    EXPECT_TRUE(InputEx::IsCancel());
}

TEST(GameInputExPads, PadsPluggedInAndOutAreLoggedAtTheNextCheck) {
    GameRun run;
    engine::Log::clear();
    engine::Input::padConnected("Pad One", 501);
    engine::Input::padConnected("Pad Two", 502);
    run.frames(65);
    auto has = [](const std::string& text) {
        const auto& lines = engine::Log::lines();
        return std::count_if(lines.begin(), lines.end(), [&](const engine::Log::Line& l) { return l.text == text; });
    };
    EXPECT_EQ(has("Connected Pad One"), 1);
    EXPECT_EQ(has("Connected Pad Two"), 1);
    engine::Input::padDisconnected(501);
    engine::Input::padDisconnected(502);
    run.frames(65);
    // Both pads were gone before the same check, which logs one line for the two together, without
    // a name.
    EXPECT_EQ(has("Disconnected"), 1);
}
