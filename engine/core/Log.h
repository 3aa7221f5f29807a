#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Diagnostic lines for developers; never shown to the player.
// Lines go to stderr and, once a data folder is known, to a log file there.
class Log {
public:
    enum class Level { Info, Error };
    struct Line {
        Level level;
        std::string text;
    };

    static void info(std::string_view text);
    static void error(std::string_view text);

    // Lines written on another thread than the game's wait until the game
    // thread delivers them (the frame does, and so does the save writer's pump).
    static void deliverPending();
    // The game thread is the one that first used the log, or this one.
    static void bindToThisThread();

    // Appends every later line to this file (the data folder's log). The
    // log stays bounded: at kMaxFileBytes it becomes the one old log
    // (oldFilePath, replacing an older one) and a new file starts. A path
    // that is not a regular file, or cannot be opened, is one line on
    // stderr, and the lines go to the terminal only.
    static constexpr std::uintmax_t kMaxFileBytes = 1u << 20;
    static void openFile(const std::string& path);
    static void closeFile();
    static bool fileOpen();
    static std::string oldFilePath(const std::string& path);
    // Silences stderr (tests that expect errors keep their output clean).
    static void setEcho(bool echo);

    // Every line written since start-up or the last clear, in order.
    static const std::vector<Line>& lines();
    static std::vector<std::string> errors();
    static void clear();

    // Extra listeners (the report collects error lines through one).
    using Listener = std::function<void(const Line&)>;
    static int addListener(Listener listener);
    static void removeListener(int id);
};

}  // namespace engine
