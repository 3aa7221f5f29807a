#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/Keys.h"

namespace engine {

// Scripted input for end-to-end runs. One event per line, '#' starts a comment:
//   <frame> key <KEY> down|up
//   <frame> axis Horizontal|Vertical <value>
//   <frame> mouse <x> <y> move|down|up        (window pixels, primary button)
//   <frame> touch <x> <y> move|down|up
//   <frame> pad connect <name>   /   <frame> pad disconnect (every scripted pad)
//   <frame> pad stick <x> <y>
//   <frame> pad button <NAME> down|up
//   <frame> focus lost|gained   /   <frame> app background|foreground
// Events of frame N apply before frame N's steps.
class InputScript {
public:
    struct Event {
        enum class Kind {
            Key,
            Axis,
            Mouse,
            Touch,
            PadConnect,
            PadDisconnect,
            PadStick,
            PadButton,
            Focus,
            Background
        } kind;
        Key key = Key::Unknown;
        PadButton button = PadButton::A;
        std::string name;  // axis or pad name
        Vec2 value{};
        int action = 0;  // 0 move, 1 down, 2 up
        int line = 0;
    };

    // Returns false with "line N: reason" in error on the first bad line.
    // Error texts are one short line: long or unprintable tokens are cut
    // and escaped.
    bool parse(const std::string& text, std::string* error);
    // The file must be text of at most 64 MB (not a folder, not a device
    // without end); false with one line saying what is wrong.
    bool load(const std::string& path, std::string* error);
    // Feeds the events of this frame to the input devices.
    void apply(int64_t frame) const;
    size_t eventCount() const;
    int64_t lastFrame() const;

private:
    std::map<int64_t, std::vector<Event>> events_;
    mutable int padsConnected_ = 0;  // numbers the scripted pads
};

}  // namespace engine
