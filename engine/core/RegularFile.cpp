/*
 * Checks what stands at a path before it is opened, and reads whole files under a size limit. Both
 * checks return the reason as text, empty when there is none, worded to follow the path or "it".
 * read runs the readability check first, then guards the limit again while reading, since the file
 * can change in between.
 */
#include "engine/core/RegularFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace engine {
namespace fs = std::filesystem;

namespace {
std::string limitText(std::uintmax_t bytes) {
    // Only exact multiples are shortened: 4194304 becomes "4 MB", while 5000000 stays "5000000
    // bytes".
    if (bytes >= (1u << 20) && bytes % (1u << 20) == 0) return std::to_string(bytes >> 20) + " MB";
    return std::to_string(bytes) + " bytes";
}

std::string notRegular(const fs::file_status& st) {
    if (fs::is_directory(st)) return "is a folder, not a file";
    if (fs::is_fifo(st)) return "is a named pipe, not a regular file";
    if (fs::is_character_file(st) || fs::is_block_file(st)) return "is a device, not a regular file";
    if (fs::is_socket(st)) return "is a socket, not a regular file";
    return "is not a regular file";
}
}  // namespace

std::string RegularFile::whyNotReadable(const std::string& path, std::uintmax_t maxBytes) {
    std::error_code ec;
    const fs::file_status st = fs::status(path, ec);  // follows links
    if (!fs::exists(st)) return "is missing";
    if (!fs::is_regular_file(st)) return notRegular(st);
    const std::uintmax_t size = fs::file_size(path, ec);
    if (ec) return "cannot be read (" + ec.message() + ")";
    if (size > maxBytes) return "is " + std::to_string(size) + " bytes, over the limit of " + limitText(maxBytes);
    return {};
}

std::string RegularFile::whyNotWritable(const std::string& path) {
    std::error_code ec;
    const fs::file_status st = fs::status(path, ec);
    // A free path counts as writable. Permissions and a missing parent folder are not looked at,
    // so the later open can still fail.
    if (!fs::exists(st) || fs::is_regular_file(st)) return {};
    return notRegular(st);
}

bool RegularFile::read(const std::string& path, std::string& out, std::string* error, std::uintmax_t maxBytes) {
    auto fail = [&](const std::string& why) {
        if (error) *error = path + ": " + why;
        return false;
    };
    if (std::string why = whyNotReadable(path, maxBytes); !why.empty()) return fail(why);
    // Plain C reads: nothing throws on a read error.
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return fail(std::string("cannot be read (") + std::strerror(errno) + ")");
    // The loop stops once text is longer than maxBytes, so a growing file costs at most one buffer
    // more than the limit.
    std::string text;
    char buf[65536];
    size_t n = 0;
    while (text.size() <= maxBytes && (n = std::fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
    // fread returns 0 both at the end and on an error; only ferror tells them apart, and it must
    // be asked before fclose.
    const bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed) return fail("cannot be read");
    if (text.size() > maxBytes) return fail("grew past the limit of " + limitText(maxBytes) + " while it was read");
    // The caller's string is touched only on success; after a failure it keeps its old content.
    out = std::move(text);
    return true;
}

}  // namespace engine
