/*
 * Turns the program's arguments into LaunchOptions by way of a table of options, each with a flag,
 * help text and a function that checks and stores its value. The engine's table is rebuilt for
 * each parse around the options being filled, while the game's options sit in a static list that
 * must be filled before parsing. Parsing stops at the first error, with what was already stored
 * left in place. Game flags are also recorded as text, so applyGameFlags can run them again later.
 */
#include <charconv>
#include <cmath>

#include "engine/core/LaunchOptions.h"

namespace engine {
namespace {
// A frame a millisecond is already far past any display.
constexpr int kMaxFps = 1000;

std::vector<CommandLine::Option>& gameOptions() {
    static std::vector<CommandLine::Option> o;
    return o;
}
// Accepts only a whole string that is a number in T's range: "12" passes, while "", "12x", " 12"
// and "+12" fail. A failed call may still have written out, as "12x" stores 12 before the end
// check.
template <class T>
bool parseInt(const std::string& s, T& out) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return !s.empty() && r.ec == std::errc{} && r.ptr == s.data() + s.size();
}
// The functions hold a reference to o, so the returned table must not outlive it.
std::vector<CommandLine::Option> engineOptions(LaunchOptions& o) {
    return {
        {"--headless", "", "run without a window or sound card, at a fixed frame time",
         [&](const std::string&) {
             o.headless = true;
             return true;
         }},
        {"--frames", "N", "quit after N frames",
         [&](const std::string& v) { return parseInt(v, o.frames) && o.frames >= 0; }, "0 or more"},
        {"--scene", "NAME", "start in scene NAME instead of the boot scene",
         [&](const std::string& v) {
             o.scene = v;
             return !v.empty();
         }},
        {"--seed", "N", "seed of the random generator",
         [&](const std::string& v) {
             // Parsed into a local so that a refused text leaves the seed as it was.
             uint64_t s;
             if (!parseInt(v, s)) return false;
             o.seed = s;
             return true;
         },
         "0 to 18446744073709551615"},
        {"--data-dir", "DIR",
         "folder for saves, settings and the log (else MIRELIGHT_DATA_DIR, else the user's data folder)",
         [&](const std::string& v) {
             o.dataDir = v;
             return !v.empty();
         }},
        {"--input", "FILE", "scripted input, one event per line",
         [&](const std::string& v) {
             o.inputFile = v;
             return !v.empty();
         }},
        {"--screenshot", "FILE", "write a PNG of the window at --screenshot-frame",
         [&](const std::string& v) {
             o.screenshot = v;
             return !v.empty();
         }},
        {"--screenshot-frame", "N", "the frame to take the screenshot at",
         [&](const std::string& v) { return parseInt(v, o.screenshotFrame) && o.screenshotFrame >= 0; }, "0 or more"},
        {"--report", "FILE", "write a JSON report at exit",
         [&](const std::string& v) {
             o.report = v;
             return !v.empty();
         }},
        {"--fps", "N", "target frame rate, 1 to 1000 (0: the platform default)",
         [&](const std::string& v) {
             int f;
             if (!parseInt(v, f) || f < 0 || f > kMaxFps) return false;
             o.fps = f;
             return true;
         },
         "0 to " + std::to_string(kMaxFps) + ", 0 meaning the platform default"},
        {"--window", "WxH", "window size in pixels",
         [&](const std::string& v) {
             // "1280x720" splits at index 4 into 1280 and 720. "800x600x2" fails because the
             // second part, "600x2", is not wholly a number.
             auto x = v.find('x');
             if (x == std::string::npos) return false;
             int w, h;
             if (!parseInt(v.substr(0, x), w) || !parseInt(v.substr(x + 1), h)) return false;
             if (w < 64 || h < 64 || w > 16384 || h > 16384) return false;
             o.window = {w, h};
             return true;
         },
         "WIDTHxHEIGHT, each 64 to 16384"},
    };
}

std::string badValue(const CommandLine::Option& o, const std::string& value) {
    std::string m = "bad value '" + value + "' for " + o.flag;
    if (!o.expected.empty()) m += " (expected " + o.expected + ")";
    return m;
}
}  // namespace

// A second option with the same flag replaces the first in its place, so a flag occurs once in the
// list and keeps its position in the usage text.
void CommandLine::addOption(Option option) {
    for (auto& o : gameOptions())
        if (o.flag == option.flag) {
            o = std::move(option);
            return;
        }
    gameOptions().push_back(std::move(option));
}
void CommandLine::clearGameOptions() { gameOptions().clear(); }

bool CommandLine::parse(int argc, char** argv, LaunchOptions& out, std::string* message, bool* helpRequested) {
    if (helpRequested) *helpRequested = false;
    auto opts = engineOptions(out);
    for (auto& g : gameOptions()) opts.push_back(g);
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Ends parsing at once: later arguments are not looked at and the screenshot checks below
        // are skipped, so the caller has to test helpRequested before using the options.
        if (arg == "--help" || arg == "-h") {
            if (helpRequested) *helpRequested = true;
            return true;
        }
        std::string value;
        bool inlineValue = false;
        // Splits at the first equals sign, so "--input=a=b" gives the value "a=b". The flag
        // inlineValue tells "--scene=", an empty value, from "--scene", which takes the next
        // argument.
        if (auto eq = arg.find('='); eq != std::string::npos && arg.rfind("--", 0) == 0) {
            value = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
            inlineValue = true;
        }
        const Option* found = nullptr;
        // The last match wins, and game options come after the engine's, so a game option with an
        // engine flag takes its place.
        for (auto& o : opts)
            if (o.flag == arg) found = &o;
        if (!found) {
            if (message) *message = "unknown option '" + arg + "'";
            return false;
        }
        if (found->valueName.empty() && inlineValue) {
            if (message) *message = arg + " takes no value";
            return false;
        }
        if (!found->valueName.empty() && !inlineValue) {
            if (i + 1 >= argc) {
                if (message) *message = arg + " needs a value (" + found->valueName + ")";
                return false;
            }
            // The next argument is taken whatever it looks like: "--scene --headless" asks for a
            // scene named "--headless".
            value = argv[++i];
        }
        if (!found->apply(value)) {
            if (message) *message = badValue(*found, value);
            return false;
        }
        // Recorded after apply accepted the value, once for each use and in command-line order.
        for (auto& g : gameOptions())
            if (g.flag == arg) out.gameFlags.emplace_back(arg, value);
    }
    // Checked after the loop because the flags may come in either order. A negative frame counts
    // as not given and becomes 0. Frames are numbered from 0, so with --frames 10 the last usable
    // screenshot frame is 9.
    if (!out.screenshot.empty() && out.screenshotFrame < 0) out.screenshotFrame = 0;
    if (!out.screenshot.empty() && out.frames >= 0 && out.screenshotFrame >= out.frames) {
        if (message)
            *message = "--screenshot-frame " + std::to_string(out.screenshotFrame) + " is never reached: --frames " +
                       std::to_string(out.frames) + " runs frames 0 to " + std::to_string(out.frames - 1);
        return false;
    }
    return true;
}

// Runs each recorded flag's function once more, after parse already ran it, so those functions
// must bear being repeated. The flags are looked up in the current list, and one whose option has
// been cleared since is an error.
bool CommandLine::applyGameFlags(const LaunchOptions& options, std::string* message) {
    for (const auto& [flag, value] : options.gameFlags) {
        const Option* found = nullptr;
        for (auto& g : gameOptions())
            if (g.flag == flag) found = &g;
        if (!found) {
            if (message) *message = "unknown option '" + flag + "'";
            return false;
        }
        if (!found->apply(value)) {
            if (message) *message = badValue(*found, value);
            return false;
        }
    }
    return true;
}

std::string CommandLine::usage() {
    // Only gives the table something to refer to; no option is applied here.
    LaunchOptions dummy;
    auto opts = engineOptions(dummy);
    for (auto& g : gameOptions()) opts.push_back(g);
    std::string u = "usage: mirelight [options]\n\noptions:\n";
    for (auto& o : opts) {
        std::string left = "  " + o.flag + (o.valueName.empty() ? "" : " " + o.valueName);
        // Help texts line up at column 28: "  --seed N" has 10 characters and gets 18 spaces. A
        // left part of 28 or more gets two spaces instead, since resize would cut a longer one.
        if (left.size() < 28) left.resize(28, ' ');
        else left += "  ";
        u += left + o.help + "\n";
    }
    // Added by hand because parse handles --help itself, outside the table.
    u += "  --help                    show this text\n";
    return u;
}

}  // namespace engine
