#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

// Reading and writing the player's JSON files so that a crash, a full disk or
// a damaged file never costs more than the last write.
//
// Next to `path` live `path.tmp` (a write in progress; never read), `path.bak`
// (the file as it was before the last write) and `path.damaged-<time>` (files
// that failed to load, kept for whoever wants to look at them).
class JsonFile {
public:
    using ShapeCheck = std::function<bool(const nlohmann::json&)>;

    // Writes path.tmp as compact JSON, flushes it to the disk, moves the
    // current file to path.bak and puts the new one in its place. A folder
    // (or anything but a plain file) at path.tmp or path.bak is moved aside
    // like a damaged file first, with an error line. A text larger than the
    // reader accepts is not written. On failure logs one error line, leaves
    // the current file as it was and returns false. Tells no listener.
    static bool writeFile(const std::string& path, const nlohmann::json& value);
    // writeFile, then tells the write listeners.
    static bool writeAtomic(const std::string& path, const nlohmann::json& value);

    // Hears the outcome of every write, so that a save that failed can be
    // shown to the player. Listeners run on the game thread: inside
    // writeAtomic, or when StoreWriter hands over a background write's outcome.
    using WriteListener = std::function<void(const std::string& path, bool ok)>;
    static int addWriteListener(WriteListener listener);
    static void removeWriteListener(int id);
    // Tells every listener an outcome; returns ok. Also for outcomes found
    // elsewhere: the browser's copy of the data folder is told under the
    // name kBrowserStorage (the files themselves then live in the page).
    static bool tellListeners(const std::string& path, bool ok);
    static constexpr const char* kBrowserStorage = "browser storage";

    // The moments of a write at which a process may die; a test hook runs at
    // each (on the writing thread) and may end the process there.
    enum class WriteStep { Begin, TempHalfWritten, TempSynced, OldKeptAsBackup, NewInPlace, Done };
    using FaultHook = std::function<void(const std::string& path, WriteStep step)>;
    static void setFaultHook(FaultHook hook);

    // Larger files are refused when read, and never written.
    static constexpr std::uintmax_t kMaxFileBytes = 64u << 20;

    // The content of path, or of path.bak when path is missing or damaged;
    // nullopt when neither holds a usable file (a fresh install, or defaults
    // after damage). A damaged file (not JSON, cut short, or rejected by
    // shapeOk) is moved aside under a name no earlier copy uses, and one error
    // line names it. A missing file on its own is not an error.
    static std::optional<nlohmann::json> readRecovering(const std::string& path, const ShapeCheck& shapeOk);

    // JSON text is UTF-8: stores refuse keys and strings that are not.
    static bool validUtf8(const std::string& text);

    // An int from a JSON integer; false for other values and out-of-range numbers.
    static bool readInt(const nlohmann::json& value, int& out);

    static std::string backupPath(const std::string& path) { return path + ".bak"; }
    static std::string tempPath(const std::string& path) { return path + ".tmp"; }
};

}  // namespace engine
