#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/Keys.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended };

// The kinds of device a player presses with.
enum class InputDevice { Keyboard, Mouse, Touch, Pad };

struct Touch {
    int id = 0;
    Vec2 position{};  // window pixels, origin top left
    TouchPhase phase = TouchPhase::Began;
};

// The raw input devices for this frame. "Went down" and "went up" are true for
// the one frame in which the event arrived; "held" is the current state.
class Input {
public:
    static bool getKey(Key key);
    static bool getKeyDown(Key key);
    static bool getKeyUp(Key key);

    // Mouse buttons 0 primary, 1 secondary, 2 middle; position in window pixels.
    static bool getMouseButton(int button);
    static bool getMouseButtonDown(int button);
    static bool getMouseButtonUp(int button);
    static Vec2 mousePosition();
    static float mouseWheel();  // notches this frame, positive away from the user

    static int touchCount();
    static Touch touch(int index);
    // The device has a touch screen (a phone; a laptop with one). Controls
    // only a finger can use may wait for it, or for a first touch.
    static bool touchScreenPresent();

    // The device pressed, touched or pushed last (a key going down, a mouse
    // button, a finger, a pad's button or its stick pushed well away from
    // the middle): prompts name its inputs. Before any, a touch screen's
    // device is Touch, any other Keyboard.
    static InputDevice lastDevice();
    // Platform side: a mouse event the system made up from a touch.
    static void noteDevice(InputDevice d);

    // Connected pads by name, the first one is the current pad.
    static const std::vector<std::string>& joystickNames();
    static Vec2 padLeftStick();  // y up, dead zone applied
    static bool getPadButton(PadButton b);
    static bool getPadButtonDown(PadButton b);

    // Raw named axes in -1..1: "Horizontal" (right positive) and "Vertical" (up
    // positive), from arrow keys and WASD, the pad's left stick and D-pad, the
    // input script and virtual sources such as an on-screen stick; the source
    // with the largest magnitude wins.
    static float getAxisRaw(const std::string& name);
    // Virtual buttons: "Cancel" (Escape, Backspace, pad B), "Submit" (Return,
    // Space, Z, pad A).
    static bool getButtonDown(const std::string& name);
    static bool getButton(const std::string& name);

    // A virtual axis source (an on-screen stick); 0 clears it.
    static void setVirtualAxis(const std::string& name, float value);

    // Platform side: the events of this frame.
    static void beginFrame();  // clears the one-frame edges
    static void setKey(Key key, bool down);
    static void setMouseButton(int button, bool down);
    static void setMousePosition(Vec2 p);
    static void addMouseWheel(float notches);
    static void setTouch(int id, Vec2 p, TouchPhase phase);
    static void setTouchScreenPresent(bool present);
    static void padConnected(const std::string& name, int instanceId);
    static void padDisconnected(int instanceId);
    // Every pad whose instance id passes the test goes, in one pass.
    static void padsDisconnected(const std::function<bool(int instanceId)>& which);
    static void setPadButton(PadButton b, bool down);
    static void setPadStick(Vec2 v);  // raw, y up
    static void setScriptAxis(const std::string& name, float value);
    static void reset();
};

}  // namespace engine
