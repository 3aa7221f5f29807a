// The device used last names the inputs prompts speak of, and the mark over
// the character where a spot offers an action.
#include <gtest/gtest.h>

#include <string>

#include "Core/GameManager.h"
#include "Input/DeviceWords.h"
#include "Run/Player.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteLibrary.h"
#include "support/GameRun.h"

using testing_support::GameRun;
using Device = DeviceWords::Device;

// The cases share one input state with no reset between them, so their order matters. The last
// one, for example, expects Pad because the pad button just before it was the latest press, and
// letting Z go must not bring Keyboard back.
TEST(GameDeviceWords, TheLastDeviceUsedIsTheOnePromptsName) {
    engine::Input::reset();
    EXPECT_EQ(DeviceWords::Current(), Device::Keyboard) << "a desktop before any input";
    engine::Input::setTouchScreenPresent(true);
    EXPECT_EQ(DeviceWords::Current(), Device::Touch) << "a touch screen before any input";
    struct Case {
        const char* what;
        void (*act)();
        Device want;
    };
    const Case cases[] = {
        {"a key goes down", [] { engine::Input::setKey(engine::Key::Z, true); }, Device::Keyboard},
        {"a pad's stick drifts a little",
         [] {
             // The small push (0.2, 0.1) must leave Keyboard from the case before in place, while
             // 0.9 in the next case is enough for Pad.
             engine::Input::setPadStick({0.2f, 0.1f});
         },
         Device::Keyboard},
        {"a pad's stick is pushed",
         [] {
             // The stick is not let go afterwards, so the finger case also shows that a held stick
             // does not keep the device at Pad.
             engine::Input::setPadStick({0.9f, 0});
         },
         Device::Pad},
        {"a finger comes down",
         [] {
             engine::Input::setTouch(0, {10, 10}, engine::TouchPhase::Began);
         },
         Device::Touch},
        {"a mouse button", [] { engine::Input::setMouseButton(0, true); }, Device::Mouse},
        {"a pad's button", [] { engine::Input::setPadButton(engine::PadButton::A, true); }, Device::Pad},
        {"a key going up is no use", [] { engine::Input::setKey(engine::Key::Z, false); }, Device::Pad},
    };
    for (const Case& c : cases) {
        c.act();
        EXPECT_EQ(DeviceWords::Current(), c.want) << c.what;
    }
    // Input state outlives the test, and a finger, a mouse button and a pad button are still down
    // here.
    engine::Input::reset();
}

// Device and language are passed in as arguments, so these checks need no input state and no
// reset.
TEST(GameDeviceWords, PromptsAndTipsSayTheDevicesInputsInBothLanguages) {
    struct Case {
        Device device;
        bool english;
        const char* want;
    };
    const Case cases[] = {
        {Device::Touch, true, "Tap to continue"},     {Device::Touch, false, "タップで次へ"},
        {Device::Mouse, true, "Click to continue"},   {Device::Keyboard, true, "Press Z or Enter to continue"},
        {Device::Keyboard, false, "Z・Enter で次へ"}, {Device::Pad, true, "Press A to continue"},
        {Device::Pad, false, "A ボタンで次へ"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DeviceWords::Text(DeviceWords::Prompt::Continue, c.device, c.english), c.want);
    // No keys on a touch screen's footer, no pad buttons on a keyboard's.
    EXPECT_EQ(DeviceWords::Text(DeviceWords::Prompt::OptionsHint, Device::Touch, true).find('Z'), std::string::npos);
    EXPECT_NE(DeviceWords::Text(DeviceWords::Prompt::OptionsHint, Device::Pad, true).find("B close"),
              std::string::npos);

    // Expand replaces the name in braces with the device's own words and leaves the rest of the
    // sentence as it is.
    const std::string tip = "During a run {menu} opens the options.";
    EXPECT_EQ(DeviceWords::Expand(tip, Device::Touch, true),
              "During a run the menu button at the top left opens the options.");
    EXPECT_EQ(DeviceWords::Expand(tip, Device::Pad, true), "During a run the Start button opens the options.");
    EXPECT_NE(DeviceWords::Expand("{controls}", Device::Keyboard, false).find("WASD"), std::string::npos);
    EXPECT_EQ(DeviceWords::Expand("{controls}", Device::Touch, true).find("Escape"), std::string::npos);
}

// noteDevice sets the last device without any press, and one frame later the player must carry the
// matching sprite. Mouse shares the finger sprite with Touch; coming right after Pad, its case
// proves that the finger is put back and not just left from the start.
TEST(GameDeviceWords, ThePressMarkIsAFingerTheConfirmKeyOrPadA) {
    GameRun run("Home");
    Quillbrook::Mirelight::Player& player = *run.gm().player;
    const struct {
        engine::InputDevice device;
        const char* sprite;
    } cases[] = {{engine::InputDevice::Touch, "actbutton_0"},
                 {engine::InputDevice::Keyboard, "actbutton_key_0"},
                 {engine::InputDevice::Pad, "actbutton_pad_0"},
                 {engine::InputDevice::Mouse, "actbutton_0"}};
    for (const auto& c : cases) {
        engine::Input::noteDevice(c.device);
        run.frames(1);
        ASSERT_FALSE(player.m_lClickSprites.empty());
        EXPECT_TRUE(player.m_lClickSprites.front() == engine::SpriteLibrary::get(c.sprite)) << c.sprite;
    }
}
