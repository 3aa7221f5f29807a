#include "engine/storage/JsonFile.h"

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#if defined(_WIN32)
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"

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

Attempt readOne(const std::string& path, const JsonFile::ShapeCheck& shapeOk) {
    Attempt a;
    if (!fileExists(path)) return a;
    a.status = Attempt::Status::Damaged;
    std::ifstream in(path, std::ios::binary);
    std::string text;
    if (in) text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (!in.is_open() || in.bad()) {
        a.reason = "cannot be read";
        return a;
    }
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

// Renames a damaged file out of the way and returns a note saying where it
// went. Every earlier damaged copy keeps its name.
std::string moveAside(const std::string& path) {
    const std::string base = path + ".damaged-" + timestamp();
    std::string target = base;
    for (int n = 2; fileExists(target); ++n) target = base + "-" + std::to_string(n);
    std::error_code ec;
    fs::rename(path, target, ec);
    if (ec) return "could not be moved aside (" + ec.message() + ")";
    return "kept as " + target;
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
    // Stores check their strings; replacing keeps a bad byte from throwing here.
    const std::string text =
        value.dump(1, '\t', false, nlohmann::json::error_handler_t::replace) + "\n";
    const std::string tmp = tempPath(path);
    auto fail = [&](const std::string& why) {
        std::error_code ignored;
        fs::remove(tmp, ignored);
        Log::error("Storage: cannot write " + path + ": " + why);
        return false;
    };

    std::FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f) return fail(std::strerror(errno));
    int err = 0;
    if (std::fwrite(text.data(), 1, text.size(), f) != text.size())
        err = errno ? errno : EIO;
    else if (std::fflush(f) != 0 || !syncFile(f))
        err = errno ? errno : EIO;
    if (std::fclose(f) != 0 && err == 0) err = errno ? errno : EIO;
    if (err) return fail(std::strerror(err));

    const std::string bak = backupPath(path);
    std::error_code ec;
    const bool hadFile = fileExists(path);
    if (hadFile) {
        fs::rename(path, bak, ec);
        if (ec) return fail("cannot keep the backup (" + ec.message() + ")");
    }
    fs::rename(tmp, path, ec);
    if (ec) {
        std::error_code ignored;
        if (hadFile) fs::rename(bak, path, ignored);  // put the old file back
        return fail(ec.message());
    }
    syncFolderOf(path);
    platform::dataWritten(path);
    return true;
}

std::optional<nlohmann::json> JsonFile::readRecovering(const std::string& path,
                                                       const ShapeCheck& shapeOk) {
    using Status = Attempt::Status;
    Attempt main = readOne(path, shapeOk);
    if (main.status == Status::Good) return std::move(main.value);

    std::string note;
    if (main.status == Status::Damaged)
        note = path + " is damaged (" + main.reason + "), " + moveAside(path);

    const std::string bak = backupPath(path);
    Attempt backup = readOne(bak, shapeOk);
    if (backup.status == Status::Good) {
        if (note.empty())  // a write was cut off between its two renames
            Log::info("Storage: " + path + " missing, loaded its backup");
        else
            Log::error("Storage: " + note + "; loaded the backup");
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
