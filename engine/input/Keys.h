#pragma once
#include <string_view>

namespace engine {

// Keyboard keys the game and the input scripts name.
// One row a family of keys.
// clang-format off
enum class Key {
    Unknown = 0,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Num0, Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9,
    Return, Escape, Backspace, Tab, Space,
    Left, Right, Up, Down,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    LeftShift, RightShift, LeftCtrl, RightCtrl, LeftAlt, RightAlt,
    KeypadEnter,
    Count
};

// Game pad buttons (the SDL game controller layout).
enum class PadButton {
    A, B, X, Y, Back, Guide, Start, LeftStick, RightStick, LeftShoulder, RightShoulder,
    DPadUp, DPadDown, DPadLeft, DPadRight,
    Count
};
// clang-format on

// Names used by input scripts: "A".."Z", "0".."9", "Return" (or "Enter"),
// "Escape", "Backspace", "Tab", "Space", "Left", "Right", "Up", "Down",
// "F1".."F12", "LeftShift", "RightShift", "LeftCtrl", "RightCtrl", "LeftAlt",
// "RightAlt", "KeypadEnter". Case-sensitive.
Key keyFromName(std::string_view name);
std::string_view keyName(Key key);
PadButton padButtonFromName(std::string_view name, bool* ok);

}  // namespace engine
