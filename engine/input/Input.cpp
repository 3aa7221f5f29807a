/*
 * Collects keyboard, mouse, touch and pad events into one shared state and answers queries about
 * it. Setters record both the held state and the edge, meaning the change from up to down or back.
 * beginFrame clears the edges and moves touches on a phase, so it has to run before the events of
 * a frame are fed in, or their edges are lost. Named axes and buttons are worked out at query time
 * from several devices, and real presses also update which device was used last.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <unordered_set>

namespace engine {
namespace {
constexpr int kKeys = static_cast<int>(Key::Count);
constexpr int kPadButtons = static_cast<int>(PadButton::Count);
constexpr float kStickDeadZone = 0.2f;

// The down and up arrays and the wheel last one frame. Held states, the mouse position, the stick
// and the axis maps stay until a setter, a pad disconnect or reset changes them.
struct InputState {
    std::array<bool, kKeys> held{}, down{}, up{};
    std::array<bool, 3> mouseHeld{}, mouseDown{}, mouseUp{};
    Vec2 mouse{};
    float wheel = 0;
    std::vector<Touch> touches;
    std::vector<int> endNextFrame;  // touches that began and ended in one frame
    bool touchScreen = false;
    // Connected pads in connection order: ids and names side by side, so the
    // names go out without a copy; the set keeps connecting a pad O(1).
    std::vector<int> padIds;
    std::vector<std::string> padNames;
    std::unordered_set<int> padIdSet;
    std::array<bool, kPadButtons> padHeld{}, padDown{};
    Vec2 stick{};
    std::map<std::string, float> scriptAxes, virtualAxes;
    std::optional<InputDevice> lastDevice;
};
InputState& in() {
    static InputState s;
    return s;
}
int k(Key key) { return static_cast<int>(key); }
int pb(PadButton b) { return static_cast<int>(b); }

// Two keys for the same direction count once, and opposite directions held together cancel to 0.
float keyAxis(Key neg, Key neg2, Key pos, Key pos2) {
    auto& s = in();
    float v = 0;
    if (s.held[k(pos)] || s.held[k(pos2)]) v += 1;
    if (s.held[k(neg)] || s.held[k(neg2)]) v -= 1;
    return v;
}
// Picks the value of greatest magnitude and keeps its sign, so sources do not add up: 0, -0.6 and
// 0.3 give -0.6. On a tie the earlier entry wins.
float strongest(std::initializer_list<float> values) {
    float best = 0;
    for (float v : values)
        if (std::fabs(v) > std::fabs(best)) best = v;
    return std::clamp(best, -1.0f, 1.0f);
}
float mapValue(const std::map<std::string, float>& m, const std::string& name) {
    auto it = m.find(name);
    return it == m.end() ? 0.0f : it->second;
}
}  // namespace

bool Input::getKey(Key key) { return in().held[k(key)]; }
bool Input::getKeyDown(Key key) { return in().down[k(key)]; }
bool Input::getKeyUp(Key key) { return in().up[k(key)]; }

bool Input::getMouseButton(int b) { return b >= 0 && b < 3 && in().mouseHeld[b]; }
bool Input::getMouseButtonDown(int b) { return b >= 0 && b < 3 && in().mouseDown[b]; }
bool Input::getMouseButtonUp(int b) { return b >= 0 && b < 3 && in().mouseUp[b]; }
Vec2 Input::mousePosition() { return in().mouse; }
float Input::mouseWheel() { return in().wheel; }

int Input::touchCount() { return static_cast<int>(in().touches.size()); }
Touch Input::touch(int index) {
    auto& t = in().touches;
    return index >= 0 && index < static_cast<int>(t.size()) ? t[index] : Touch{};
}

const std::vector<std::string>& Input::joystickNames() { return in().padNames; }
// The dead zone tests the length of the vector, not each axis: (0.1, 0.1) has length 0.14 and
// reads as zero, while (0.15, 0.15) has 0.21 and passes unscaled.
Vec2 Input::padLeftStick() {
    Vec2 v = in().stick;
    return v.length() < kStickDeadZone ? Vec2{} : v;
}
bool Input::getPadButton(PadButton b) { return in().padHeld[pb(b)]; }
bool Input::getPadButtonDown(PadButton b) { return in().padDown[pb(b)]; }

float Input::getAxisRaw(const std::string& name) {
    auto& s = in();
    Vec2 stick = padLeftStick();
    if (name == "Horizontal") {
        float dpad =
            (s.padHeld[pb(PadButton::DPadRight)] ? 1.0f : 0.0f) - (s.padHeld[pb(PadButton::DPadLeft)] ? 1.0f : 0.0f);
        return strongest({keyAxis(Key::Left, Key::A, Key::Right, Key::D), stick.x, dpad, mapValue(s.scriptAxes, name),
                          mapValue(s.virtualAxes, name)});
    }
    if (name == "Vertical") {
        float dpad =
            (s.padHeld[pb(PadButton::DPadUp)] ? 1.0f : 0.0f) - (s.padHeld[pb(PadButton::DPadDown)] ? 1.0f : 0.0f);
        return strongest({keyAxis(Key::Down, Key::S, Key::Up, Key::W), stick.y, dpad, mapValue(s.scriptAxes, name),
                          mapValue(s.virtualAxes, name)});
    }
    // Other names have no key, stick or d-pad behind them; they read 0 unless a script or virtual
    // axis was set.
    return strongest({mapValue(s.scriptAxes, name), mapValue(s.virtualAxes, name)});
}

bool Input::getButtonDown(const std::string& name) {
    auto& s = in();
    if (name == "Cancel") return s.down[k(Key::Escape)] || s.down[k(Key::Backspace)] || s.padDown[pb(PadButton::B)];
    if (name == "Submit")
        return s.down[k(Key::Return)] || s.down[k(Key::KeypadEnter)] || s.down[k(Key::Space)] || s.down[k(Key::Z)] ||
               s.padDown[pb(PadButton::A)];
    return false;
}
bool Input::getButton(const std::string& name) {
    auto& s = in();
    if (name == "Cancel") return s.held[k(Key::Escape)] || s.held[k(Key::Backspace)] || s.padHeld[pb(PadButton::B)];
    if (name == "Submit")
        return s.held[k(Key::Return)] || s.held[k(Key::KeypadEnter)] || s.held[k(Key::Space)] || s.held[k(Key::Z)] ||
               s.padHeld[pb(PadButton::A)];
    return false;
}

// The value holds across frames until it is set again. Setting 0 removes the entry, which reads
// the same as 0.
void Input::setVirtualAxis(const std::string& name, float value) {
    if (value == 0) in().virtualAxes.erase(name);
    else in().virtualAxes[name] = std::clamp(value, -1.0f, 1.0f);
}

void Input::beginFrame() {
    auto& s = in();
    s.down.fill(false);
    s.up.fill(false);
    s.mouseDown.fill(false);
    s.mouseUp.fill(false);
    s.padDown.fill(false);
    s.wheel = 0;
    // Ended touches leave; the others stand still until they move.
    s.touches.erase(std::remove_if(s.touches.begin(), s.touches.end(),
                                   [](const Touch& t) { return t.phase == TouchPhase::Ended; }),
                    s.touches.end());
    // This must come before the queued ends are applied, or it would overwrite them. A tap that
    // begins and ends in frame 1 shows Began there, Ended in frame 2, and is gone in frame 3.
    for (auto& t : s.touches) t.phase = TouchPhase::Stationary;
    for (int id : s.endNextFrame)
        for (auto& t : s.touches)
            if (t.id == id) t.phase = TouchPhase::Ended;
    s.endNextFrame.clear();
}

InputDevice Input::lastDevice() {
    auto& s = in();
    // Until some device has been noted, a touch screen decides the answer, with the keyboard as
    // the last resort.
    return s.lastDevice ? *s.lastDevice : s.touchScreen ? InputDevice::Touch : InputDevice::Keyboard;
}
void Input::noteDevice(InputDevice d) { in().lastDevice = d; }

void Input::setKey(Key key, bool down) {
    auto& s = in();
    int i = k(key);
    if (i <= 0 || i >= kKeys) return;
    if (down) s.lastDevice = InputDevice::Keyboard;
    // Edges come only from a real change, so a repeated press of a held key adds none. A press and
    // release within one frame leaves both down and up set while held is already false.
    if (down && !s.held[i]) s.down[i] = true;
    if (!down && s.held[i]) s.up[i] = true;
    s.held[i] = down;
}

void Input::setMouseButton(int b, bool down) {
    auto& s = in();
    if (b < 0 || b >= 3) return;
    if (down) s.lastDevice = InputDevice::Mouse;
    if (down && !s.mouseHeld[b]) s.mouseDown[b] = true;
    if (!down && s.mouseHeld[b]) s.mouseUp[b] = true;
    s.mouseHeld[b] = down;
}
void Input::setMousePosition(Vec2 p) { in().mouse = p; }
// Adds up, so several wheel events in one frame are all counted; beginFrame starts the sum again
// at 0.
void Input::addMouseWheel(float n) { in().wheel += n; }

void Input::setTouch(int id, Vec2 p, TouchPhase phase) {
    auto& t = in().touches;
    auto it = std::find_if(t.begin(), t.end(), [&](const Touch& x) { return x.id == id; });
    auto& later = in().endNextFrame;
    if (phase == TouchPhase::Began) {
        in().lastDevice = InputDevice::Touch;
        if (it == t.end()) t.push_back({id, p, TouchPhase::Began});
        else *it = {id, p, TouchPhase::Began};
        // The id is in use again, so an end still queued for its earlier touch must not cut the
        // new one short.
        later.erase(std::remove(later.begin(), later.end(), id), later.end());
        return;
    }
    // Moves and ends for an id that never began, or has already left the list, are dropped.
    if (it == t.end()) return;
    // The position follows even while the phase below is held at Began.
    it->position = p;
    // A touch that began this frame keeps its Began phase until the next
    // frame; one that also ends in it (a quick tap in a long frame) ends in
    // the next, so everything that reads presses sees this one.
    if (it->phase == TouchPhase::Began) {
        if (phase == TouchPhase::Ended && std::find(later.begin(), later.end(), id) == later.end()) later.push_back(id);
        return;
    }
    it->phase = phase;
}

void Input::padConnected(const std::string& name, int instanceId) {
    auto& s = in();
    // An id that is already connected is ignored and keeps its first name and place.
    if (!s.padIdSet.insert(instanceId).second) return;
    s.padIds.push_back(instanceId);
    s.padNames.push_back(name);
}
void Input::padDisconnected(int instanceId) {
    padsDisconnected([instanceId](int id) { return id == instanceId; });
}
// Packs the remaining pads towards the front in one pass, keeping their order: dropping 7 from ids
// 4, 7, 9 moves 9 into slot 1 and cuts the list to two. The predicate runs in the middle of this,
// so it must not connect or disconnect pads itself.
void Input::padsDisconnected(const std::function<bool(int)>& which) {
    auto& s = in();
    size_t kept = 0;
    for (size_t i = 0; i < s.padIds.size(); ++i) {
        if (which(s.padIds[i])) {
            s.padIdSet.erase(s.padIds[i]);
            continue;
        }
        // Skips entries already in place, which also avoids moving a name onto itself.
        if (kept != i) {
            s.padIds[kept] = s.padIds[i];
            s.padNames[kept] = std::move(s.padNames[i]);
        }
        ++kept;
    }
    s.padIds.resize(kept);
    s.padNames.resize(kept);
    // Buttons and stick are stored once for all pads together, so they are cleared only when no
    // pad remains.
    if (kept == 0) {
        s.padHeld.fill(false);
        s.stick = {};
    }
}
void Input::setPadButton(PadButton b, bool down) {
    auto& s = in();
    if (down) s.lastDevice = InputDevice::Pad;
    if (down && !s.padHeld[pb(b)]) s.padDown[pb(b)] = true;
    s.padHeld[pb(b)] = down;
}
void Input::setPadStick(Vec2 v) {
    // A resting stick drifts a little: only a real push says the pad is in hand.
    if (v.x * v.x + v.y * v.y > 0.25f) in().lastDevice = InputDevice::Pad;
    // Stored raw, as the dead zone is applied on reading. A push of length 0.3 therefore moves the
    // axes without changing the last device, which takes more than 0.5.
    in().stick = v;
}
void Input::setScriptAxis(const std::string& name, float value) {
    if (value == 0) in().scriptAxes.erase(name);
    else in().scriptAxes[name] = std::clamp(value, -1.0f, 1.0f);
}
bool Input::touchScreenPresent() { return in().touchScreen; }
void Input::setTouchScreenPresent(bool present) { in().touchScreen = present; }

// Also forgets connected pads, the touch screen flag and the last device, so those have to be
// reported again afterwards.
void Input::reset() { in() = InputState{}; }

}  // namespace engine
