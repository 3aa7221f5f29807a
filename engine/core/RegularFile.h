#pragma once
#include <cstdint>
#include <string>

namespace engine {

// The game's own files (assets, input scripts, the log, the report, a
// screenshot) are regular files and nothing else: opening a named pipe waits
// for a writer that never comes, a device may never end, and a file that is
// read whole must not be allowed to fill the memory. These checks come
// before any open.
class RegularFile {
public:
    // Far above any asset the game ships (the largest is some tens of KB).
    static constexpr std::uintmax_t kMaxAssetBytes = 4u << 20;

    // Reads the whole file; false with "path: why" when it is missing, not a
    // regular file, over maxBytes (also if it grows past them while read) or
    // unreadable.
    static bool read(const std::string& path, std::string& out, std::string* error,
                     std::uintmax_t maxBytes = kMaxAssetBytes);
    // Why path cannot be read as a regular file of at most maxBytes ("is
    // missing", "is a folder, not a file", "is a named pipe, not a regular
    // file", "is 5000000 bytes, over the limit of 4 MB"), empty when it can.
    static std::string whyNotReadable(const std::string& path, std::uintmax_t maxBytes = kMaxAssetBytes);
    // Why a file cannot be written at path without opening something else
    // than a file, empty when nothing stands there or a regular file does.
    static std::string whyNotWritable(const std::string& path);
};

}  // namespace engine
