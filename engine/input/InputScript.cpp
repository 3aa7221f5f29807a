/*
 * Turns the text of an input script into events grouped by frame, and later replays them through
 * Input and Application. load reads a whole file and hands it to parse, which splits each line
 * into tokens, checks them and files the event under its frame number. A bad line empties the
 * table, so a script is taken whole or not at all. After a successful parse, apply feeds out the
 * events of the frame it is given, in script order.
 */
#include "engine/input/InputScript.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <sstream>

#include "engine/core/Application.h"
#include "engine/input/Input.h"

namespace engine {
namespace {
constexpr int kScriptPadId = 1 << 20;  // scripted pads never clash with real ones
// A long script is a few megabytes; this stops a device such as /dev/zero.
constexpr size_t kMaxScriptBytes = 64u << 20;

// A token as error messages show it: short, and control bytes visible, so a
// stray byte (or a whole file on one line) never floods or garbles the
// terminal.
std::string shown(const std::string& token) {
    constexpr size_t kMaxShown = 40;
    std::string out;
    // The loop below backs up while the first dropped byte is a UTF-8 continuation byte, which
    // keeps a character from being split. With a two-byte character at bytes 39 and 40, end moves
    // from 40 to 39.
    size_t end = token.size() <= kMaxShown ? token.size() : kMaxShown;
    while (end < token.size() && end > 0 && (static_cast<unsigned char>(token[end]) & 0xC0) == 0x80) --end;
    for (size_t i = 0; i < end; ++i) {
        // As a signed char, a byte from 0x80 up would be negative and pass for a control byte;
        // unsigned lets UTF-8 text through unescaped.
        auto c = static_cast<unsigned char>(token[i]);
        if (c < 0x20 || c == 0x7f) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02X", c);
            out += buf;
        } else {
            out += static_cast<char>(c);
        }
    }
    if (end < token.size()) out += "... (" + std::to_string(token.size()) + " bytes)";
    return out;
}

// The whole token must be a number: strtof stops at the first character it cannot use, so "1.5x"
// leaves end on the x and fails. isfinite turns away "nan", "inf" and values too large for a
// float, such as 1e99. out is written even on failure.
bool parseFloat(const std::string& s, float& out) {
    char* end = nullptr;
    out = std::strtof(s.c_str(), &end);
    return !s.empty() && end && *end == '\0' && std::isfinite(out);
}
// from_chars reports overflow through ec, and the ptr check refuses trailing characters, so "12x"
// and "1.5" fail. Frame 0 is the lowest allowed.
bool parseFrame(const std::string& s, int64_t& out) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc{} && r.ptr == s.data() + s.size() && out >= 0;
}
// Gives the code stored in Event::action, or -1 for a word that does not fit. Keys and pad buttons
// pass allowMove false, which makes "move" an error for them.
int parseAction(const std::string& s, bool allowMove) {
    if (s == "down") return 1;
    if (s == "up") return 2;
    if (s == "move" && allowMove) return 0;
    return -1;
}
}  // namespace

bool InputScript::parse(const std::string& text, std::string* error) {
    events_.clear();
    // Scripted pads are numbered afresh for each parsed script; apply advances the count.
    padsConnected_ = 0;
    if (text.rfind("\xEF\xBB\xBF", 0) == 0) {
        if (error) *error = "line 1: the script starts with a UTF-8 byte-order mark; save it as UTF-8 without one";
        return false;
    }
    std::istringstream lines(text);
    std::string raw;
    int lineNo = 0;
    // Holds lineNo by reference, so the message names the line being parsed. It also drops the
    // events of earlier lines, and returns false so that a check can return its result directly.
    auto fail = [&](const std::string& why) {
        if (error) *error = "line " + std::to_string(lineNo) + ": " + why;
        events_.clear();
        return false;
    };
    while (std::getline(lines, raw)) {
        ++lineNo;
        // Cuts at the first # wherever it stands, so a pad name cannot contain one: "5 pad connect
        // My#Pad" connects "My".
        if (auto hash = raw.find('#'); hash != std::string::npos) raw.resize(hash);
        std::istringstream ws(raw);
        std::vector<std::string> w;
        // Splitting on whitespace also swallows the carriage return of Windows line endings. A
        // line left without tokens is skipped but still counted.
        for (std::string t; ws >> t;) w.push_back(t);
        if (w.empty()) continue;
        int64_t frame;
        if (!parseFrame(w[0], frame)) return fail("bad frame number '" + shown(w[0]) + "'");
        if (w.size() < 2) return fail("missing event kind");
        Event e{};
        e.line = lineNo;
        const std::string& kind = w[1];
        if (kind == "key") {
            if (w.size() != 4) return fail("expected: <frame> key <KEY> down|up");
            e.kind = Event::Kind::Key;
            e.key = keyFromName(w[2]);
            if (e.key == Key::Unknown) return fail("unknown key '" + shown(w[2]) + "'");
            e.action = parseAction(w[3], false);
            if (e.action < 0) return fail("expected down or up, got '" + shown(w[3]) + "'");
        } else if (kind == "axis") {
            if (w.size() != 4) return fail("expected: <frame> axis Horizontal|Vertical <value>");
            if (w[2] != "Horizontal" && w[2] != "Vertical") return fail("unknown axis '" + shown(w[2]) + "'");
            e.kind = Event::Kind::Axis;
            e.name = w[2];
            if (!parseFloat(w[3], e.value.x) || e.value.x < -1 || e.value.x > 1)
                return fail("axis value must be a number in -1..1");
        } else if (kind == "mouse" || kind == "touch") {
            if (w.size() != 5) return fail("expected: <frame> " + kind + " <x> <y> move|down|up");
            e.kind = kind == "mouse" ? Event::Kind::Mouse : Event::Kind::Touch;
            if (!parseFloat(w[2], e.value.x) || !parseFloat(w[3], e.value.y)) return fail("bad coordinates");
            e.action = parseAction(w[4], true);
            if (e.action < 0) return fail("expected move, down or up, got '" + shown(w[4]) + "'");
        } else if (kind == "pad") {
            if (w.size() < 3) return fail("expected a pad event");
            if (w[2] == "connect") {
                if (w.size() < 4) return fail("expected: <frame> pad connect <name>");
                e.kind = Event::Kind::PadConnect;
                // Joins the remaining words with single spaces, so a name may have several words,
                // but a run of spaces shrinks to one.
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
                if (!ok) return fail("unknown pad button '" + shown(w[3]) + "'");
                e.action = parseAction(w[4], false);
                if (e.action < 0) return fail("expected down or up, got '" + shown(w[4]) + "'");
            } else {
                return fail("unknown pad event '" + shown(w[2]) + "'");
            }
        } else if (kind == "focus" || kind == "app") {
            // The window losing focus, a phone sending the app to the background.
            const bool focus = kind == "focus";
            if (w.size() != 3)
                return fail(focus ? "expected: <frame> focus lost|gained"
                                  : "expected: <frame> app background|foreground");
            e.kind = focus ? Event::Kind::Focus : Event::Kind::Background;
            const std::string off = focus ? "lost" : "background", on = focus ? "gained" : "foreground";
            if (w[2] != off && w[2] != on) return fail("expected " + off + " or " + on + ", got '" + w[2] + "'");
            // For these two kinds action is a flag and not a press: 1 means lost or background, 0
            // means gained or foreground. apply relies on this.
            e.action = w[2] == off ? 1 : 0;
        } else {
            return fail("unknown event kind '" + shown(kind) + "'");
        }
        // Lines need not be sorted by frame: the map orders the frames, and events of one frame
        // keep their order in the file.
        events_[frame].push_back(e);
    }
    return true;
}

bool InputScript::load(const std::string& path, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = "input script '" + path + "' " + why;
        events_.clear();
        return false;
    };
    std::error_code ec;
    // With an error_code this does not throw; a path that cannot be examined counts as no folder
    // here and is left for fopen to report.
    if (std::filesystem::is_directory(path, ec)) return fail("is a folder, not a file");
    // Plain C reads: a script may come through a pipe (`--input <(generator)`),
    // and nothing throws on a read error.
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return fail(std::string("cannot be read (") + std::strerror(errno) + ")");
    std::string text;
    char buf[65536];
    // The loop below ends at end of file, on a read error, or once text passes the limit, so it
    // gathers at most one buffer more than the limit.
    size_t n = 0;
    while (text.size() <= kMaxScriptBytes && (n = std::fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
    // Must be asked before fclose, after which f is no longer valid. fread stops short on an error
    // just as at end of file, and without this check a half-read script would be parsed as
    // complete.
    const bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed) return fail("cannot be read");
    if (text.size() > kMaxScriptBytes)
        return fail("is over " + std::to_string(kMaxScriptBytes >> 20) + " MB: too large for an input script");
    if (!parse(text, error)) {
        // parse has already emptied events_ and written its own message; only the path goes in
        // front.
        if (error) *error = path + ": " + *error;
        return false;
    }
    return true;
}

// Looks up exactly this frame, so a frame number the caller skips loses its events, and a repeated
// call feeds them again.
void InputScript::apply(int64_t frame) const {
    auto it = events_.find(frame);
    if (it == events_.end()) return;
    for (const Event& e : it->second) {
        switch (e.kind) {
        case Event::Kind::Key: Input::setKey(e.key, e.action == 1); break;
        case Event::Kind::Axis: Input::setScriptAxis(e.name, e.value.x); break;
        case Event::Kind::Mouse:
            // The position goes first, so a press or release comes with the pointer already there.
            // Action 0 leaves the button alone.
            Input::setMousePosition(e.value);
            if (e.action != 0) Input::setMouseButton(0, e.action == 1);
            break;
        case Event::Kind::Touch:
            // Scripted touches share id 0, so a script plays a single finger.
            Input::setTouch(0, e.value,
                            e.action == 1   ? TouchPhase::Began
                            : e.action == 2 ? TouchPhase::Ended
                                            : TouchPhase::Moved);
            break;
        // Each scripted pad its own number, so none is dropped as a duplicate.
        case Event::Kind::PadConnect: Input::padConnected(e.name, kScriptPadId + padsConnected_++); break;
        // Takes out the pads numbered from kScriptPadId up; those with lower ids stay.
        case Event::Kind::PadDisconnect: Input::padsDisconnected([](int id) { return id >= kScriptPadId; }); break;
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

// The map is sorted, so its last key is the highest frame. -1 cannot be mistaken for a frame, as
// parseFrame refuses negative numbers.
int64_t InputScript::lastFrame() const { return events_.empty() ? -1 : events_.rbegin()->first; }

}  // namespace engine
