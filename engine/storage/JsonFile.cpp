#include "engine/storage/JsonFile.h"

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <map>
#include <system_error>

#if defined(_WIN32)
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

#include "engine/core/Log.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

// Pushes written bytes to the storage device, so a power cut after the
// rename cannot leave an empty file behind it.
bool syncFile(std::FILE* f) {
#if defined(_WIN32)
    return _commit(_fileno(f)) == 0;
#else
    return fsync(fileno(f)) == 0;
#endif
}

// Makes the renames themselves durable. Best effort: some file systems
// refuse to sync a folder, and the data is already safe in the files.
void syncFolderOf(const std::string& path) {
#if !defined(_WIN32)
    fs::path dir = fs::path(path).parent_path();
    if (dir.empty()) dir = ".";
    int fd = ::open(dir.c_str(), O_RDONLY);
    if (fd < 0) return;
    (void)fsync(fd);
    ::close(fd);
#else
    (void)path;
#endif
}

bool fileExists(const std::string& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

struct Attempt {
    enum class Status { Missing, Good, Damaged } status = Status::Missing;
    nlohmann::json value;
    std::string reason;
};

// Save files are a few kilobytes (a run in progress some hundred); anything
// far larger is not ours, and reading it whole could exhaust memory.
constexpr std::uintmax_t kMaxFileBytes = JsonFile::kMaxFileBytes;

// Why the thing at path cannot be read as a file, or empty when it can.
// Checked before opening: opening a named pipe would wait for a writer, and
// a device such as /dev/zero never ends.
std::string notAFile(const std::string& path) {
    std::error_code ec;
    const fs::file_status st = fs::status(path, ec);  // follows links
    if (fs::is_regular_file(st)) {
        const std::uintmax_t size = fs::file_size(path, ec);
        if (!ec && size > kMaxFileBytes) return "too large (" + std::to_string(size) + " bytes)";
        return {};
    }
    if (fs::is_directory(st)) return "a folder, not a file";
    if (!fs::exists(st)) return "a link to nothing";
    return "not a regular file";
}

// The whole file as text; false with the reason. Plain C streams: the C++
// ones throw on read errors that we want as a reason.
bool readText(const std::string& path, std::string& text, std::string& reason) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        reason = std::string("cannot be read (") + std::strerror(errno) + ")";
        return false;
    }
    char buf[16384];
    size_t n = 0;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) {
        text.append(buf, n);
        if (text.size() > kMaxFileBytes) break;  // it grew while we read
    }
    const bool failed = std::ferror(f) != 0;
    const int err = errno;
    std::fclose(f);
    if (failed) {
        reason = std::string("cannot be read (") + std::strerror(err) + ")";
        return false;
    }
    if (text.size() > kMaxFileBytes) {
        reason = "too large";
        return false;
    }
    return true;
}

Attempt readOne(const std::string& path, const JsonFile::ShapeCheck& shapeOk) {
    Attempt a;
    if (!fileExists(path)) return a;
    a.status = Attempt::Status::Damaged;
    a.reason = notAFile(path);
    if (!a.reason.empty()) return a;
    std::string text;
    if (!readText(path, text, a.reason)) return a;
    if (text.empty()) {
        a.reason = "empty";
        return a;
    }
    nlohmann::json j = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (j.is_discarded()) {
        a.reason = "not valid JSON or cut short";
        return a;
    }
    if (shapeOk && !shapeOk(j)) {
        a.reason = "unexpected layout";
        return a;
    }
    a.status = Attempt::Status::Good;
    a.value = std::move(j);
    return a;
}

std::string timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm parts{};
    if (const std::tm* utc = std::gmtime(&now)) parts = *utc;
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &parts);
    return buf;
}

// Renames a damaged file out of the way and says where it went. Every
// earlier damaged copy keeps its name.
bool moveAside(const std::string& path, std::string& note) {
    const std::string base = path + ".damaged-" + timestamp();
    std::string target = base;
    for (int n = 2; fileExists(target); ++n) target = base + "-" + std::to_string(n);
    std::error_code ec;
    fs::rename(path, target, ec);
    note = ec ? "could not be moved aside (" + ec.message() + ")" : "kept as " + target;
    return !ec;
}
std::string moveAside(const std::string& path) {
    std::string note;
    moveAside(path, note);
    return note;
}

// Something that is not a plain file where a write needs the name (a folder
// at the backup's or the temporary file's name) would make every save fail:
// it is moved aside like a damaged file. At the temporary name a leftover
// file or link goes: a cut-off write leaves the first, and writing through
// the second would land somewhere else. False when the name stays taken.
bool clearTheWay(const std::string& path, bool isTemporary) {
    std::error_code ec;
    const fs::file_status st = fs::symlink_status(path, ec);
    if (!fs::exists(st)) return true;
    if (fs::is_regular_file(st) || fs::is_symlink(st)) {
        if (!isTemporary) return true;  // the rename replaces it (a link itself, not its target)
        return fs::remove(path, ec) || !fileExists(path);
    }
    std::string note;
    const bool moved = moveAside(path, note);
    Log::error("Storage: " + path + " was in the way (" + (fs::is_directory(st) ? "a folder" : "not a regular file") +
               "), " + note);
    return moved;
}

struct WriteListeners {
    std::map<int, JsonFile::WriteListener> listeners;
    int nextId = 1;
};
WriteListeners& writeListeners() {
    static WriteListeners w;
    return w;
}

JsonFile::FaultHook& faultHook() {
    static JsonFile::FaultHook hook;
    return hook;
}
void fault(const std::string& path, JsonFile::WriteStep step) {
    if (auto& hook = faultHook()) hook(path, step);
}

}  // namespace

bool JsonFile::validUtf8(const std::string& text) {
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* end = p + text.size();
    while (p < end) {
        unsigned c = *p++;
        if (c < 0x80) continue;
        // Lead byte: how many continuation bytes follow. 0x80-0xC1 are stray
        // continuations or overlong two-byte leads, 0xF5 and up lie past U+10FFFF.
        int extra = 0;
        if (c >= 0xC2 && c <= 0xDF) extra = 1;
        else if (c >= 0xE0 && c <= 0xEF) extra = 2;
        else if (c >= 0xF0 && c <= 0xF4) extra = 3;
        else return false;
        unsigned cp = c & (0x3Fu >> extra);
        if (end - p < extra) return false;
        for (int i = 0; i < extra; ++i) {
            if ((p[i] & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (p[i] & 0x3F);
        }
        p += extra;
        if ((extra == 2 && cp < 0x800) || (extra == 3 && cp < 0x10000)) return false;  // overlong
        if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    }
    return true;
}

bool JsonFile::readInt(const nlohmann::json& v, int& out) {
    if (v.is_number_unsigned()) {
        auto u = v.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(INT_MAX)) return false;
        out = static_cast<int>(u);
        return true;
    }
    if (!v.is_number_integer()) return false;
    auto i = v.get<std::int64_t>();
    if (i < INT_MIN || i > INT_MAX) return false;
    out = static_cast<int>(i);
    return true;
}

bool JsonFile::writeAtomic(const std::string& path, const nlohmann::json& value) {
    return tellListeners(path, writeFile(path, value));
}

bool JsonFile::writeFile(const std::string& path, const nlohmann::json& value) {
    // Compact: the reader's size limit holds the text as written. Stores
    // check their strings; replacing keeps a bad byte from throwing here.
    const std::string text = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    const std::string tmp = tempPath(path);
    bool tmpIsOurs = false;
    auto fail = [&](const std::string& why) {
        std::error_code ignored;
        if (tmpIsOurs) fs::remove(tmp, ignored);
        Log::error("Storage: cannot write " + path + ": " + why);
        return false;
    };
    // A file the next start would refuse is worse than no write: the one
    // in place stays.
    if (text.size() > kMaxFileBytes)
        return fail("it would be too large to read back (" + std::to_string(text.size()) + " bytes, at most " +
                    std::to_string(kMaxFileBytes) + ")");

    fault(path, WriteStep::Begin);
    if (!clearTheWay(tmp, true)) return fail("its temporary file " + tmp + " is in the way");
    // Exclusive: never through a link or into a file someone else opened.
    std::FILE* f = std::fopen(tmp.c_str(), "wbx");
    if (!f) return fail(std::strerror(errno));
    tmpIsOurs = true;
    // In two halves, so that a test can stop the process with half a file
    // on the disk.
    auto put = [f](const char* p, size_t n) { return std::fwrite(p, 1, n, f) == n && std::fflush(f) == 0; };
    const size_t half = text.size() / 2;
    int err = 0;
    if (!put(text.data(), half)) {
        err = errno ? errno : EIO;
    } else {
        fault(path, WriteStep::TempHalfWritten);
        if (!put(text.data() + half, text.size() - half) || !syncFile(f)) err = errno ? errno : EIO;
    }
    if (std::fclose(f) != 0 && err == 0) err = errno ? errno : EIO;
    if (err) return fail(std::strerror(err));
    fault(path, WriteStep::TempSynced);

    const std::string bak = backupPath(path);
    std::error_code ec;
    const bool hadFile = fileExists(path);
    if (hadFile) {
        if (!clearTheWay(bak, false)) return fail("its backup " + bak + " is in the way");
        fs::rename(path, bak, ec);
        if (ec) return fail("cannot keep the backup (" + ec.message() + ")");
        fault(path, WriteStep::OldKeptAsBackup);
    }
    fs::rename(tmp, path, ec);
    if (ec) {
        std::error_code ignored;
        if (hadFile) fs::rename(bak, path, ignored);  // put the old file back
        return fail(ec.message());
    }
    fault(path, WriteStep::NewInPlace);
    syncFolderOf(path);
    fault(path, WriteStep::Done);
    return true;
}

bool JsonFile::tellListeners(const std::string& path, bool ok) {
    auto copy = writeListeners().listeners;  // a listener may remove itself
    for (auto& [id, fn] : copy) fn(path, ok);
    return ok;
}

void JsonFile::setFaultHook(FaultHook hook) { faultHook() = std::move(hook); }

int JsonFile::addWriteListener(WriteListener listener) {
    auto& w = writeListeners();
    w.listeners[w.nextId] = std::move(listener);
    return w.nextId++;
}
void JsonFile::removeWriteListener(int id) { writeListeners().listeners.erase(id); }

std::optional<nlohmann::json> JsonFile::readRecovering(const std::string& path, const ShapeCheck& shapeOk) {
    using Status = Attempt::Status;
    Attempt main = readOne(path, shapeOk);
    if (main.status == Status::Good) return std::move(main.value);

    std::string note;
    if (main.status == Status::Damaged) note = path + " is damaged (" + main.reason + "), " + moveAside(path);

    const std::string bak = backupPath(path);
    Attempt backup = readOne(bak, shapeOk);
    if (backup.status == Status::Good) {
        if (note.empty())  // a write was cut off between its two renames
            Log::info("Storage: " + path + " missing, loaded its backup");
        else Log::error("Storage: " + note + "; loaded the backup");
        return std::move(backup.value);
    }
    if (backup.status == Status::Damaged) {
        if (!note.empty()) note += "; ";
        note += "backup " + bak + " is damaged (" + backup.reason + "), " + moveAside(bak);
    }
    if (note.empty()) return std::nullopt;  // fresh install
    Log::error("Storage: " + note + "; defaults loaded");
    return std::nullopt;
}

}  // namespace engine
