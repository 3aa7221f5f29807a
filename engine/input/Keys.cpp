/*
 * Translates between key or pad button values and their names, through tables indexed by enum
 * value. Script parsing relies on the name lookups, which match exactly, letter for letter.
 */
#include "engine/input/Keys.h"

#include <array>
#include <string>

namespace engine {
namespace {
// Entry i names the Key with value i: "A" is entry 1 because Key::A is 1. A new key needs its name
// at the same place, or later keys would answer to wrong names.
const std::array<std::string_view, static_cast<int>(Key::Count)>& names() {
    // clang-format off
    static const std::array<std::string_view, static_cast<int>(Key::Count)> n = {
        "Unknown", "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R",
        "S", "T", "U", "V", "W", "X", "Y", "Z", "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "Return",
        "Escape", "Backspace", "Tab", "Space", "Left", "Right", "Up", "Down", "F1", "F2", "F3", "F4", "F5",
        "F6", "F7", "F8", "F9", "F10", "F11", "F12", "LeftShift", "RightShift", "LeftCtrl", "RightCtrl",
        "LeftAlt", "RightAlt", "KeypadEnter"};
    // clang-format on
    return n;
}
}  // namespace

Key keyFromName(std::string_view name) {
    if (name == "Enter") return Key::Return;
    auto& n = names();
    for (size_t i = 1; i < n.size(); ++i)
        if (n[i] == name) return static_cast<Key>(i);
    return Key::Unknown;
}

std::string_view keyName(Key key) {
    int i = static_cast<int>(key);
    // Key::Count, or a number cast to Key from outside the range, would index past the table.
    if (i < 0 || i >= static_cast<int>(Key::Count)) return "Unknown";
    return names()[i];
}

PadButton padButtonFromName(std::string_view name, bool* ok) {
    // clang-format off
    static const std::array<std::string_view, static_cast<int>(PadButton::Count)> n = {
        "A", "B", "X", "Y", "Back", "Guide", "Start", "LeftStick", "RightStick", "LeftShoulder",
        "RightShoulder", "DPadUp", "DPadDown", "DPadLeft", "DPadRight"};
    // clang-format on
    for (size_t i = 0; i < n.size(); ++i)
        if (n[i] == name) {
            if (ok) *ok = true;
            return static_cast<PadButton>(i);
        }
    // A is also a real button, so only ok tells a failed lookup from the name "A".
    if (ok) *ok = false;
    return PadButton::A;
}

}  // namespace engine
