/*
 * Sets keys, pads, touches and axes on the static Input state by hand and checks what the same or
 * a later frame reads back. A frame opens with Input::beginFrame(), which ends the edges of the
 * frame before; then come the events, then the queries. The state is shared by the whole process,
 * so the tests that set input call Input::reset() before their first event. The script tests parse
 * text or a file into an InputScript first, and apply(frame) then passes the events of that frame
 * number on to Input.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "support/HeadlessEngine.h"

using namespace engine;

TEST(CoreInput, KeyEdgesLastOneFrame) {
    Input::reset();
    Input::beginFrame();
    Input::setKey(Key::Z, true);
    EXPECT_TRUE(Input::getKeyDown(Key::Z));
    EXPECT_TRUE(Input::getKey(Key::Z));
    // The new frame drops the edge but keeps the held state: the key still reads as held although
    // no event arrived.
    Input::beginFrame();
    EXPECT_FALSE(Input::getKeyDown(Key::Z));
    EXPECT_TRUE(Input::getKey(Key::Z));
    Input::setKey(Key::Z, false);
    EXPECT_TRUE(Input::getKeyUp(Key::Z));
    EXPECT_FALSE(Input::getKey(Key::Z));
    // A tap inside one frame still reports its edge.
    Input::beginFrame();
    Input::setKey(Key::X, true);
    Input::setKey(Key::X, false);
    // The key is up both when the frame begins and when it is read, so this edge can't come from
    // comparing the two states; it has to be kept from the down event itself.
    EXPECT_TRUE(Input::getKeyDown(Key::X));
    EXPECT_FALSE(Input::getKey(Key::X));
}

TEST(CoreInput, ADownWhileHeldIsNoNewPress) {
    // Key repeat and a second "down" event of a held button reach the input
    // as more downs; only the first one is a press.
    const struct {
        // The three kinds of button are wrapped in the same set, down and held calls, so one
        // sequence of events runs over all of them; what names the device in a failure.
        const char* what;
        std::function<void(bool)> set;
        std::function<bool()> down, held;
    } devices[] = {
        {"key", [](bool d) { Input::setKey(Key::Z, d); }, [] { return Input::getKeyDown(Key::Z); },
         [] { return Input::getKey(Key::Z); }},
        {"pad button", [](bool d) { Input::setPadButton(PadButton::A, d); },
         [] { return Input::getPadButtonDown(PadButton::A); }, [] { return Input::getPadButton(PadButton::A); }},
        {"mouse button", [](bool d) { Input::setMouseButton(0, d); }, [] { return Input::getMouseButtonDown(0); },
         [] { return Input::getMouseButton(0); }},
    };
    for (const auto& d : devices) {
        Input::reset();
        Input::beginFrame();
        d.set(true);
        EXPECT_TRUE(d.down()) << d.what;
        Input::beginFrame();
        d.set(true);
        EXPECT_FALSE(d.down()) << d.what << ": held, not pressed again";
        EXPECT_TRUE(d.held()) << d.what;
        // The release gets a frame of its own, so the last down meets a button that was already up
        // when its frame began.
        Input::beginFrame();
        d.set(false);
        Input::beginFrame();
        d.set(true);
        EXPECT_TRUE(d.down()) << d.what << ": let go, then a new press";
    }
    Input::reset();
}

TEST(CoreInput, AxesCombineKeysPadAndVirtualSources) {
    struct Case {
        const char* what;
        // Key::Unknown stands for no key pressed in this row; h and v are the expected axis
        // values.
        Key key;
        Vec2 stick;
        float virtualH;
        float h, v;
    };
    // The source with the largest magnitude sets the axis and keeps its sign. In the last row Left
    // gives -1, the stick 0.3 and the on-screen stick 0.5: the result is -1, not the sum of -0.2.
    // A stick at 0.1 on both axes reads as 0, while 0.5 comes through as 0.5, so the dead zone
    // cuts small values without rescaling larger ones.
    const Case cases[] = {
        {"right arrow", Key::Right, {}, 0, 1, 0},
        {"A key", Key::A, {}, 0, -1, 0},
        {"W key", Key::W, {}, 0, 0, 1},
        {"stick inside dead zone", Key::Unknown, {0.1f, 0.1f}, 0, 0, 0},
        {"stick", Key::Unknown, {0.5f, -0.8f}, 0, 0.5f, -0.8f},
        {"on-screen stick", Key::Unknown, {}, -0.4f, -0.4f, 0},
        {"strongest source wins", Key::Left, {0.3f, 0}, 0.5f, -1, 0},
    };
    for (const Case& c : cases) {
        Input::reset();
        Input::beginFrame();
        if (c.key != Key::Unknown) Input::setKey(c.key, true);
        Input::padConnected("Pad", 7);
        Input::setPadStick(c.stick);
        Input::setVirtualAxis("Horizontal", c.virtualH);
        EXPECT_FLOAT_EQ(Input::getAxisRaw("Horizontal"), c.h) << c.what;
        EXPECT_FLOAT_EQ(Input::getAxisRaw("Vertical"), c.v) << c.what;
    }
    Input::reset();
}

TEST(CoreInput, CancelAndPadsAndTouches) {
    Input::reset();
    Input::beginFrame();
    Input::setKey(Key::Backspace, true);
    EXPECT_TRUE(Input::getButtonDown("Cancel"));
    // Backspace stays held from here on. The pad's B button further down must still give a Cancel
    // edge of its own, so one held source does not hide a press on another.
    Input::beginFrame();
    EXPECT_FALSE(Input::getButtonDown("Cancel"));
    Input::padConnected("Pad One", 1);
    Input::padConnected("Pad Two", 2);
    EXPECT_EQ(Input::joystickNames(), (std::vector<std::string>{"Pad One", "Pad Two"}));
    Input::setPadButton(PadButton::B, true);
    EXPECT_TRUE(Input::getButtonDown("Cancel"));
    Input::padDisconnected(1);
    Input::padDisconnected(2);
    EXPECT_TRUE(Input::joystickNames().empty());
    Input::beginFrame();
    Input::setTouch(0, {10, 20}, TouchPhase::Began);
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::touch(0).phase, TouchPhase::Began);
    // No touch event follows in this frame: a finger that began in the last one turns Stationary
    // by itself.
    Input::beginFrame();
    EXPECT_EQ(Input::touch(0).phase, TouchPhase::Stationary);
    Input::setTouch(0, {30, 20}, TouchPhase::Ended);
    EXPECT_EQ(Input::touch(0).phase, TouchPhase::Ended);
    // An ended touch stays readable for the frame it ended in and leaves the list at the next
    // beginFrame().
    Input::beginFrame();
    EXPECT_EQ(Input::touchCount(), 0);
    Input::reset();
}

TEST(CoreInput, ATapWithinOneFrameIsAPressThenARelease) {
    // A slow frame can hold a whole tap: down and up before the frame reads them.
    Input::reset();
    Input::beginFrame();
    // 3 is the finger's id. The queries below take an index into the current touches, so the only
    // finger is touch(0).
    Input::setTouch(3, {10, 20}, TouchPhase::Began);
    Input::setTouch(3, {12, 20}, TouchPhase::Moved);
    Input::setTouch(3, {12, 21}, TouchPhase::Ended);
    ASSERT_EQ(Input::touchCount(), 1);
    // The three events fold into one touch. The phase stays Began so that the press is seen, while
    // the position is already the last one, {12, 21}. The end is held back until the next
    // beginFrame(), and the touch is gone one frame after that.
    EXPECT_EQ(Input::touch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::touch(0).position, (Vec2{12, 21}));
    Input::beginFrame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::touch(0).phase, TouchPhase::Ended);
    Input::beginFrame();
    EXPECT_EQ(Input::touchCount(), 0);

    // A finger that lands again at once starts afresh and stays down.
    Input::setTouch(4, {1, 1}, TouchPhase::Began);
    Input::setTouch(4, {1, 1}, TouchPhase::Ended);
    // The second landing must cancel the end still waiting from the first tap; otherwise the next
    // frame would report Ended instead of Stationary.
    Input::setTouch(4, {5, 5}, TouchPhase::Began);
    Input::beginFrame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::touch(0).phase, TouchPhase::Stationary);
    Input::reset();
}

TEST(CoreInputScript, ParsesEveryEventKindAndAppliesByFrame) {
    InputScript s;
    std::string err;
    ASSERT_TRUE(
        s.parse("# comment\n"
                "0 key Right down\n"
                "3 key Right up   # trailing comment\n"
                "\n"
                "1 axis Vertical -0.5\n"
                "2 mouse 100 200 down\n"
                "2 touch 5 6 down\n"
                "4 pad connect Test Pad\n"
                "4 pad stick 0.5 0.5\n"
                "4 pad button A down\n"
                "5 pad disconnect\n",
                &err))
        << err;
    // Eleven lines give nine events: the comment line and the blank line count for nothing. The
    // event of frame 3 stands before those of frames 1 and 2, so a script need not be sorted by
    // frame.
    EXPECT_EQ(s.eventCount(), 9u);
    Input::reset();
    for (int f = 0; f <= 4; ++f) {
        // beginFrame() has to come before apply(): the other way round it would clear the edges
        // that the script has just set.
        Input::beginFrame();
        s.apply(f);
        if (f == 0) {
            EXPECT_FLOAT_EQ(Input::getAxisRaw("Horizontal"), 1);
        }
        if (f == 1) {
            EXPECT_FLOAT_EQ(Input::getAxisRaw("Vertical"), -0.5f);
        }
        if (f == 2) {
            EXPECT_TRUE(Input::getMouseButtonDown(0));
            EXPECT_EQ(Input::mousePosition(), (Vec2{100, 200}));
            EXPECT_EQ(Input::touchCount(), 1);
        }
        if (f == 3) {
            EXPECT_FLOAT_EQ(Input::getAxisRaw("Horizontal"), 0);
        }
        if (f == 4) {
            // The pad's name is the rest of the line, so it keeps its space.
            EXPECT_EQ(Input::joystickNames(), std::vector<std::string>{"Test Pad"});
            EXPECT_TRUE(Input::getButtonDown("Submit"));
        }
    }
    Input::beginFrame();
    s.apply(5);
    EXPECT_TRUE(Input::joystickNames().empty());
    Input::reset();
}

TEST(CoreInputScript, BadLinesNameTheirLineNumber) {
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"x key A down", "line 1: bad frame number"},
        {"0 key A down\n1 key Nope down", "line 2: unknown key 'Nope'"},
        {"0 key A sideways", "line 1: expected down or up"},
        {"0 axis Sideways 1", "line 1: unknown axis"},
        {"0 axis Horizontal 2", "line 1: axis value must be"},
        {"0 mouse 1 down", "line 1: expected: <frame> mouse"},
        {"\n\n0 pad button Q down", "line 3: unknown pad button 'Q'"},
        {"0 jump", "line 1: unknown event kind 'jump'"},
        {"-1 key A down", "line 1: bad frame number"},
    };
    for (const Case& c : cases) {
        InputScript s;
        std::string err;
        EXPECT_FALSE(s.parse(c.text, &err)) << c.text;
        // rfind with position 0 can match only at the very start, so this checks that the message
        // begins with the expected text; more may follow it.
        EXPECT_EQ(err.rfind(c.expected, 0), 0u) << c.text << " -> " << err;
        EXPECT_EQ(s.eventCount(), 0u) << "a bad script applies nothing";
    }
}

// Every scripted pad gets its own number, however many there are and whatever
// real pads are connected meanwhile; "pad disconnect" takes every scripted
// pad away and leaves the real ones.
TEST(CoreInputScript, ScriptedPadsAreEachConnectedAndAllDisconnected) {
    std::string text;
    for (int i = 0; i < 40; ++i) text += "0 pad connect Pad " + std::to_string(i) + "\n";
    text += "1 pad disconnect\n2 pad connect Again\n2 pad connect Twice\n3 pad disconnect\n";
    InputScript s;
    std::string err;
    ASSERT_TRUE(s.parse(text, &err)) << err;
    Input::reset();
    Input::padConnected("Real Pad", 7);
    s.apply(0);
    // One real pad and 40 scripted ones. The real pad was connected first, so index 40 holds the
    // last scripted one, Pad 39.
    ASSERT_EQ(Input::joystickNames().size(), 41u);
    EXPECT_EQ(Input::joystickNames()[40], "Pad 39");
    s.apply(1);
    EXPECT_EQ(Input::joystickNames(), std::vector<std::string>{"Real Pad"});
    Input::padDisconnected(7);
    s.apply(2);
    EXPECT_EQ(Input::joystickNames(), (std::vector<std::string>{"Again", "Twice"}));
    s.apply(3);
    EXPECT_TRUE(Input::joystickNames().empty());
    Input::reset();
}

// Files that are no script get one short line saying what is wrong, never
// the whole offending text and never a crash.
TEST(CoreInputScript, FilesThatAreNoScriptGetOneShortLine) {
    testing_support::TempDir dir;
    const std::string folder = dir.str() + "/folder";
    std::filesystem::create_directory(folder);
    const std::string bom = dir.str() + "/bom.txt";
    // The literal is split after the mark because a hex escape takes in every hex digit that
    // follows it, and the 0 would become part of \xBF. The stream is a temporary, so the file is
    // flushed and closed before load() reads it.
    std::ofstream(bom) << "\xEF\xBB\xBF"
                       << "0 key A down\n";
    const std::string huge = dir.str() + "/huge.txt";
    // 50u << 20 is 52,428,800 characters. The file is still read, unlike /dev/zero, and fails on
    // its key name, which the message therefore has to cut short.
    std::ofstream(huge) << "0 key " << std::string(50u << 20, 'Q') << " down\n";
    const std::string nul = dir.str() + "/nul.txt";
    // The length of 14 is given because a string built from the bare literal would end at the zero
    // byte, after "0 key A".
    std::ofstream(nul, std::ios::binary) << std::string("0 key A\0 down\n", 14);
    const struct {
        std::string path;
        const char* expected;
    } cases[] = {
        {folder, "is a folder"},  {"/dev/zero", "too large"},  {dir.str() + "/missing.txt", "cannot be read"},
        {bom, "byte-order mark"}, {huge, "unknown key 'QQQQ"}, {nul, "line 1: unknown key 'A\\x00'"},
    };
    for (const auto& c : cases) {
        InputScript s;
        std::string err;
        EXPECT_FALSE(s.load(c.path, &err)) << c.path;
        EXPECT_NE(err.find(c.expected), std::string::npos) << c.path << " -> " << err.substr(0, 300);
        EXPECT_LT(err.size(), 300u) << c.path;
        EXPECT_EQ(err.find('\n'), std::string::npos) << c.path;
    }
}
