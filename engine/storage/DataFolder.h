#pragma once
#include <string>

namespace engine {

// The folder where the player's files live (save, settings, log).
// A command-line flag or MIRELIGHT_DATA_DIR overrides the platform's folder,
// which keeps tests and end-to-end runs away from a real player's saves.
class DataFolder {
public:
    // overrideDir if non-empty, else MIRELIGHT_DATA_DIR if set and non-empty,
    // else the platform's per-user folder. The folder is created if missing.
    // The result never ends in a path separator.
    static std::string resolve(const std::string& overrideDir);

    // The folder of this process. path() resolves with no override on first
    // use when set() was never called. Stores opened through global() keep
    // their file: call their resetGlobal() after changing the folder.
    // set("") forgets the folder so that the next path() resolves again.
    static void set(const std::string& path);
    static const std::string& path();
};

}  // namespace engine
