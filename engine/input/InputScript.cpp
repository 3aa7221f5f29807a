#include "engine/input/InputScript.h"

#include <charconv>
#include <fstream>
#include <sstream>

#include "engine/core/Application.h"
#include "engine/input/Input.h"

namespace engine {
namespace {
constexpr int kScriptPadId = 1 << 20;  // scripted pads never clash with real ones

bool parseFloat(const std::string& s, float& out) {
    char* end = nullptr;
    out = std::strtof(s.c_str(), &end);
    return !s.empty() && end && *end == '\0' && std::isfinite(out);
}
bool parseFrame(const std::string& s, int64_t& out) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc{} && r.ptr == s.data() + s.size() && out >= 0;
}
int parseAction(const std::string& s, bool allowMove) {
    if (s == "down") return 1;
    if (s == "up") return 2;
    if (s == "move" && allowMove) return 0;
    return -1;
}
}  // namespace

bool InputScript::parse(const std::string& text, std::string* error) {
    events_.clear();
    std::istringstream lines(text);
    std::string raw;
    int lineNo = 0;
    auto fail = [&](const std::string& why) {
        if (error) *error = "line " + std::to_string(lineNo) + ": " + why;
        events_.clear();
        return false;
    };
    while (std::getline(lines, raw)) {
        ++lineNo;
        if (auto hash = raw.find('#'); hash != std::string::npos) raw.resize(hash);
        std::istringstream ws(raw);
        std::vector<std::string> w;
        for (std::string t; ws >> t;) w.push_back(t);
        if (w.empty()) continue;
        int64_t frame;
        if (!parseFrame(w[0], frame)) return fail("bad frame number '" + w[0] + "'");
        if (w.size() < 2) return fail("missing event kind");
        Event e{};
        e.line = lineNo;
        const std::string& kind = w[1];
        if (kind == "key") {
            if (w.size() != 4) return fail("expected: <frame> key <KEY> down|up");
            e.kind = Event::Kind::Key;
            e.key = keyFromName(w[2]);
            if (e.key == Key::Unknown) return fail("unknown key '" + w[2] + "'");
            e.action = parseAction(w[3], false);
            if (e.action < 0) return fail("expected down or up, got '" + w[3] + "'");
        } else if (kind == "axis") {
            if (w.size() != 4) return fail("expected: <frame> axis Horizontal|Vertical <value>");
            if (w[2] != "Horizontal" && w[2] != "Vertical") return fail("unknown axis '" + w[2] + "'");
            e.kind = Event::Kind::Axis;
            e.name = w[2];
            if (!parseFloat(w[3], e.value.x) || e.value.x < -1 || e.value.x > 1)
                return fail("axis value must be a number in -1..1");
        } else if (kind == "mouse" || kind == "touch") {
            if (w.size() != 5) return fail("expected: <frame> " + kind + " <x> <y> move|down|up");
            e.kind = kind == "mouse" ? Event::Kind::Mouse : Event::Kind::Touch;
            if (!parseFloat(w[2], e.value.x) || !parseFloat(w[3], e.value.y)) return fail("bad coordinates");
            e.action = parseAction(w[4], true);
            if (e.action < 0) return fail("expected move, down or up, got '" + w[4] + "'");
        } else if (kind == "pad") {
            if (w.size() < 3) return fail("expected a pad event");
            if (w[2] == "connect") {
                if (w.size() < 4) return fail("expected: <frame> pad connect <name>");
                e.kind = Event::Kind::PadConnect;
                for (size_t i = 3; i < w.size(); ++i) e.name += (i > 3 ? " " : "") + w[i];
            } else if (w[2] == "disconnect") {
                if (w.size() != 3) return fail("expected: <frame> pad disconnect");
                e.kind = Event::Kind::PadDisconnect;
            } else if (w[2] == "stick") {
                if (w.size() != 5) return fail("expected: <frame> pad stick <x> <y>");
                e.kind = Event::Kind::PadStick;
                if (!parseFloat(w[3], e.value.x) || !parseFloat(w[4], e.value.y)) return fail("bad stick values");
            } else if (w[2] == "button") {
                if (w.size() != 5) return fail("expected: <frame> pad button <NAME> down|up");
                e.kind = Event::Kind::PadButton;
                bool ok = false;
                e.button = padButtonFromName(w[3], &ok);
                if (!ok) return fail("unknown pad button '" + w[3] + "'");
                e.action = parseAction(w[4], false);
                if (e.action < 0) return fail("expected down or up, got '" + w[4] + "'");
            } else {
                return fail("unknown pad event '" + w[2] + "'");
            }
        } else if (kind == "focus" || kind == "app") {
            // The window losing focus, a phone sending the app to the background.
            const bool focus = kind == "focus";
            if (w.size() != 3) return fail(focus ? "expected: <frame> focus lost|gained" : "expected: <frame> app background|foreground");
            e.kind = focus ? Event::Kind::Focus : Event::Kind::Background;
            const std::string off = focus ? "lost" : "background", on = focus ? "gained" : "foreground";
            if (w[2] != off && w[2] != on) return fail("expected " + off + " or " + on + ", got '" + w[2] + "'");
            e.action = w[2] == off ? 1 : 0;
        } else {
            return fail("unknown event kind '" + kind + "'");
        }
        events_[frame].push_back(e);
    }
    return true;
}

bool InputScript::load(const std::string& path, std::string* error) {
    std::ifstream f(path);
    if (!f) {
        if (error) *error = "cannot read input script '" + path + "'";
        return false;
    }
    std::stringstream ss;
    ss << f.rdbuf();
    if (!parse(ss.str(), error)) {
        if (error) *error = path + ": " + *error;
        return false;
    }
    return true;
}

void InputScript::apply(int64_t frame) const {
    auto it = events_.find(frame);
    if (it == events_.end()) return;
    for (const Event& e : it->second) {
        switch (e.kind) {
        case Event::Kind::Key: Input::setKey(e.key, e.action == 1); break;
        case Event::Kind::Axis: Input::setScriptAxis(e.name, e.value.x); break;
        case Event::Kind::Mouse:
            Input::setMousePosition(e.value);
            if (e.action != 0) Input::setMouseButton(0, e.action == 1);
            break;
        case Event::Kind::Touch:
            Input::setTouch(0, e.value, e.action == 1 ? TouchPhase::Began : e.action == 2 ? TouchPhase::Ended : TouchPhase::Moved);
            break;
        case Event::Kind::PadConnect: {
            int id = kScriptPadId + static_cast<int>(Input::joystickNames().size());
            Input::padConnected(e.name, id);
            break;
        }
        case Event::Kind::PadDisconnect:
            for (int i = 0; i < 16; ++i) Input::padDisconnected(kScriptPadId + i);
            break;
        case Event::Kind::PadStick: Input::setPadStick(e.value); break;
        case Event::Kind::PadButton: Input::setPadButton(e.button, e.action == 1); break;
        case Event::Kind::Focus: Application::setFocused(e.action == 0); break;
        case Event::Kind::Background: Application::setInBackground(e.action == 1); break;
        }
    }
}

size_t InputScript::eventCount() const {
    size_t n = 0;
    for (auto& [f, v] : events_) n += v.size();
    return n;
}

int64_t InputScript::lastFrame() const { return events_.empty() ? -1 : events_.rbegin()->first; }

}  // namespace engine
