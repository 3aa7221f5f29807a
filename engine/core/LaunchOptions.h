#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// What the command line asked for.
struct LaunchOptions {
    bool headless = false;
    int64_t frames = -1;  // quit after this many frames; -1 runs until quit
    std::string scene;    // start here instead of the boot scene
    std::optional<uint64_t> seed;
    std::string dataDir;
    std::string inputFile;
    std::string screenshot;
    int64_t screenshotFrame = -1;
    std::string report;
    std::optional<int> fps;
    Vec2i window{1280, 720};
    // The game's own flags as given, in order (flag, value; value empty for
    // a switch). Engine::start applies them again after the start resets the
    // game's statics, so these options describe the whole run.
    std::vector<std::pair<std::string, std::string>> gameFlags;
};

// The command-line parser: the engine's flags plus those the game adds.
class CommandLine {
public:
    struct Option {
        std::string flag;       // "--player"
        std::string valueName;  // "N"; empty for a switch
        std::string help;
        // Receives the value (empty for a switch); false means a bad value.
        std::function<bool(const std::string& value)> apply;
        // What a good value is ("0 to 3"), told with a bad one.
        std::string expected;

        Option() = default;
        Option(std::string flag, std::string valueName, std::string help,
               std::function<bool(const std::string& value)> apply, std::string expected = {})
            : flag(std::move(flag)),
              valueName(std::move(valueName)),
              help(std::move(help)),
              apply(std::move(apply)),
              expected(std::move(expected)) {}
    };
    static void addOption(Option option);
    static void clearGameOptions();
    // False: print usage and exit with 2 (message says why). helpRequested: --help.
    // Game flags take effect at once and are kept in out.gameFlags.
    static bool parse(int argc, char** argv, LaunchOptions& out, std::string* message, bool* helpRequested);
    // Applies options.gameFlags (Engine::start does, after its resets);
    // false with the reason for an unknown flag or a bad value.
    static bool applyGameFlags(const LaunchOptions& options, std::string* message);
    static std::string usage();
};

}  // namespace engine
