/*
 * Picks the folder for the player's files and remembers it for the process. The first path() call
 * runs resolve() and stores the result, so later changes to the environment go unnoticed until
 * set("") clears it.
 */
#include "engine/storage/DataFolder.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"

namespace engine {
namespace {

// Empty until a folder is set or resolved.
std::optional<std::string>& current() {
    static std::optional<std::string> folder;
    return folder;
}

// Turns "saves//" into "saves" but leaves a lone "/", which would otherwise become an empty path.
std::string withoutTrailingSeparator(std::string p) {
    while (p.size() > 1 && (p.back() == '/' || p.back() == '\\')) p.pop_back();
    return p;
}

std::string platformFolder() {
    if (std::string own = platform::defaultDataFolder(); !own.empty()) return own;
    char* pref = SDL_GetPrefPath("Quillbrook", "Mirelight");
    if (!pref) {
        // Saving next to the program beats losing every save of the session.
        Log::error(std::string("DataFolder: no per-user folder (") + SDL_GetError() + "); using the current folder");
        return ".";
    }
    std::string p = pref;
    SDL_free(pref);
    return p;
}

}  // namespace

std::string DataFolder::resolve(const std::string& overrideDir) {
    std::string dir = overrideDir;
    if (dir.empty()) {
        const char* env = std::getenv("MIRELIGHT_DATA_DIR");
        if (env && *env) dir = env;
    }
    if (dir.empty()) dir = platformFolder();
    dir = withoutTrailingSeparator(dir);

    // With an error code this reports failure instead of throwing; the path is returned even then.
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) Log::error("DataFolder: cannot create " + dir + ": " + ec.message());
    return dir;
}

void DataFolder::set(const std::string& path) {
    if (path.empty()) {
        current().reset();  // resolve again on next use
        return;
    }
    // Unlike resolve(), this does not create the folder.
    current() = withoutTrailingSeparator(path);
}

const std::string& DataFolder::path() {
    if (!current()) current() = resolve("");
    return *current();
}

}  // namespace engine
