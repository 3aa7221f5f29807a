#pragma once
#include <string>

#include "engine/core/Behaviour.h"

namespace engine {
class UIText;
}

// What prompts and hints say depends on what the player holds: a finger
// taps, a mouse clicks, a keyboard has Z and Enter, a pad has A. The device
// is the one used last (engine::Input::lastDevice), so a phone player reads
// "tap" and a desktop player who picks up a pad reads "A" from then on.
class DeviceWords {
public:
    enum class Device { Touch, Mouse, Keyboard, Pad };
    enum class Prompt {
        Start,         // the boot screen
        Continue,      // the result panel, the continue screen
        RouletteStop,  // the spinning wheel
        RouletteGoOn,  // its rewards shown
        OptionsHint,   // the options window's footer
    };

    static Device Current();
    // The prompt in the current language, for the current device.
    static std::string Text(Prompt p);
    static std::string Text(Prompt p, Device d, bool english);
    // A tip of the intro card with its device words filled in: "{menu}"
    // (how the options open during a run) and "{controls}" (how to walk,
    // confirm and go back).
    static std::string Expand(const std::string& tip, Device d, bool english);
};

// Keeps a text saying one prompt, in the language and for the device of
// the moment.
class DevicePrompt : public engine::Behaviour {
public:
    DeviceWords::Prompt m_prompt = DeviceWords::Prompt::Continue;
    engine::UIText* m_text = nullptr;  // the text on the same object unless set

    DevicePrompt() = default;
    std::unique_ptr<engine::Component> clone() const override { return cloneOf(*this); }
    void remapReferences(const engine::CloneMap& map) override;
    // The text now, without waiting for the frame's end.
    void Refresh();
    // Adds one to a text's object.
    static DevicePrompt* Attach(engine::UIText* text, DeviceWords::Prompt p);

protected:
    void awake() override;
    void lateUpdate() override { Refresh(); }
};
