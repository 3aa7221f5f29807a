/*
 * Turns SDL input events into calls on Input, so the engine sees its own keys, pad buttons and
 * pixel positions instead of SDL's. After init, the events the window has not used go through
 * handle; shutdown closes the pads while SDL is still running. The open controllers live in one
 * map shared by all SdlInput objects: plugging in and out edits it, and stick motion reads it to
 * pick the pad that steers.
 */
#include "engine/platform/SdlInput.h"

#include <SDL.h>

#include <map>

#include "engine/input/Input.h"
#include "engine/platform/SdlWindow.h"

namespace engine {
namespace {
// Open pads by SDL instance id, which stays with a pad while it is plugged in. The map is ordered,
// so its first entry is the pad with the lowest id, the one connected longest.
std::map<SDL_JoystickID, SDL_GameController*>& controllers() {
    static std::map<SDL_JoystickID, SDL_GameController*> c;
    return c;
}

// Scancodes name a key's place on the keyboard, not its letter, so game keys stay put on other
// layouts. The ranges work by offset and need Key to list its letters, Num1 to Num9 and F1 to F12
// in a row: scancode C is A + 2 and becomes Key::A + 2.
Key translate(SDL_Scancode sc) {
    if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z)
        return static_cast<Key>(static_cast<int>(Key::A) + (sc - SDL_SCANCODE_A));
    if (sc >= SDL_SCANCODE_1 && sc <= SDL_SCANCODE_9)
        return static_cast<Key>(static_cast<int>(Key::Num1) + (sc - SDL_SCANCODE_1));
    if (sc >= SDL_SCANCODE_F1 && sc <= SDL_SCANCODE_F12)
        return static_cast<Key>(static_cast<int>(Key::F1) + (sc - SDL_SCANCODE_F1));
    switch (sc) {
    case SDL_SCANCODE_0: return Key::Num0;
    case SDL_SCANCODE_RETURN: return Key::Return;
    case SDL_SCANCODE_KP_ENTER: return Key::KeypadEnter;
    case SDL_SCANCODE_ESCAPE: return Key::Escape;
    case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
    case SDL_SCANCODE_AC_BACK: return Key::Escape;  // Android's back button
    case SDL_SCANCODE_TAB: return Key::Tab;
    case SDL_SCANCODE_SPACE: return Key::Space;
    case SDL_SCANCODE_LEFT: return Key::Left;
    case SDL_SCANCODE_RIGHT: return Key::Right;
    case SDL_SCANCODE_UP: return Key::Up;
    case SDL_SCANCODE_DOWN: return Key::Down;
    case SDL_SCANCODE_LSHIFT: return Key::LeftShift;
    case SDL_SCANCODE_RSHIFT: return Key::RightShift;
    case SDL_SCANCODE_LCTRL: return Key::LeftCtrl;
    case SDL_SCANCODE_RCTRL: return Key::RightCtrl;
    case SDL_SCANCODE_LALT: return Key::LeftAlt;
    case SDL_SCANCODE_RALT: return Key::RightAlt;
    default: return Key::Unknown;
    }
}

// The A returned for an unmapped button is only a filler; the caller has to look at ok before
// using it.
PadButton translatePad(Uint8 b, bool* ok) {
    *ok = true;
    switch (b) {
    case SDL_CONTROLLER_BUTTON_A: return PadButton::A;
    case SDL_CONTROLLER_BUTTON_B: return PadButton::B;
    case SDL_CONTROLLER_BUTTON_X: return PadButton::X;
    case SDL_CONTROLLER_BUTTON_Y: return PadButton::Y;
    case SDL_CONTROLLER_BUTTON_BACK: return PadButton::Back;
    case SDL_CONTROLLER_BUTTON_GUIDE: return PadButton::Guide;
    case SDL_CONTROLLER_BUTTON_START: return PadButton::Start;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK: return PadButton::LeftStick;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return PadButton::RightStick;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return PadButton::LeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return PadButton::RightShoulder;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return PadButton::DPadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return PadButton::DPadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return PadButton::DPadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return PadButton::DPadRight;
    default: *ok = false; return PadButton::A;
    }
}

// Mouse events come in window units, which on a high-DPI screen are larger than pixels: with a
// window 800 wide and 1600 pixels across, x = 100 becomes 200. A window size of zero gives a
// factor of 1 instead of a division by zero.
Vec2 toPixels(const SdlWindow& w, int x, int y) {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(w.handle(), &ww, &wh);
    Vec2i px = w.size();
    float sx = ww > 0 ? static_cast<float>(px.x) / ww : 1.0f;
    float sy = wh > 0 ? static_cast<float>(px.y) / wh : 1.0f;
    return {x * sx, y * sy};
}
}  // namespace

void SdlInput::init() {
    // With both hints off SDL makes no mouse events from fingers and no finger events from the
    // mouse; otherwise one press would arrive as both.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_GameControllerEventState(SDL_ENABLE);
    Input::setTouchScreenPresent(SDL_GetNumTouchDevices() > 0);
}

void SdlInput::shutdown() {
    for (auto& [id, c] : controllers()) SDL_GameControllerClose(c);
    controllers().clear();
}

bool SdlInput::handle(const SDL_Event& e, const SdlWindow& window) {
    switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (!e.key.repeat) Input::setKey(translate(e.key.keysym.scancode), e.type == SDL_KEYDOWN);
        return true;
    case SDL_MOUSEMOTION: Input::setMousePosition(toPixels(window, e.motion.x, e.motion.y)); return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        int b = e.button.button == SDL_BUTTON_LEFT     ? 0
                : e.button.button == SDL_BUTTON_RIGHT  ? 1
                : e.button.button == SDL_BUTTON_MIDDLE ? 2
                                                       : -1;
        // The position goes first so the press lands where it happened. Other buttons give -1 and
        // only move the pointer.
        Input::setMousePosition(toPixels(window, e.button.x, e.button.y));
        if (b >= 0) Input::setMouseButton(b, e.type == SDL_MOUSEBUTTONDOWN);
        // A press the system made up from a finger is still the finger's.
        if (e.button.which == SDL_TOUCH_MOUSEID) Input::noteDevice(InputDevice::Touch);
        return true;
    }
    case SDL_MOUSEWHEEL: Input::addMouseWheel(e.wheel.preciseY); return true;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        Vec2i px = window.size();
        // Finger positions run from 0 to 1 across the window, so 0.5 on 1080 pixels gives 540.
        Vec2 p{e.tfinger.x * px.x, e.tfinger.y * px.y};
        TouchPhase ph = e.type == SDL_FINGERDOWN ? TouchPhase::Began
                        : e.type == SDL_FINGERUP ? TouchPhase::Ended
                                                 : TouchPhase::Moved;
        Input::setTouch(static_cast<int>(e.tfinger.fingerId), p, ph);
        return true;
    }
    case SDL_CONTROLLERDEVICEADDED: {
        // Here which is a device index, good only for opening; removal and axis events carry the
        // instance id, so the map is keyed by that.
        SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which);
        if (!c) return true;
        SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
        controllers()[id] = c;
        const char* name = SDL_GameControllerName(c);
        Input::padConnected(name ? name : "Game pad", id);
        return true;
    }
    case SDL_CONTROLLERDEVICEREMOVED: {
        auto it = controllers().find(e.cdevice.which);
        if (it != controllers().end()) {
            SDL_GameControllerClose(it->second);
            controllers().erase(it);
        }
        Input::padDisconnected(e.cdevice.which);
        return true;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
        bool ok;
        PadButton b = translatePad(e.cbutton.button, &ok);
        if (ok) Input::setPadButton(b, e.type == SDL_CONTROLLERBUTTONDOWN);
        return true;
    }
    case SDL_CONTROLLERAXISMOTION: {
        // Only the first pad steers, like the game's single-player input.
        if (controllers().empty() || controllers().begin()->first != e.caxis.which) return true;
        SDL_GameController* c = controllers().begin()->second;
        // Full deflection to the right gives 32767 / 32767 = 1. SDL's y grows downward, so it is
        // negated below to make up positive.
        auto axis = [&](SDL_GameControllerAxis a) { return SDL_GameControllerGetAxis(c, a) / 32767.0f; };
        Input::setPadStick({axis(SDL_CONTROLLER_AXIS_LEFTX), -axis(SDL_CONTROLLER_AXIS_LEFTY)});
        return true;
    }
    default: return false;
    }
}

}  // namespace engine
