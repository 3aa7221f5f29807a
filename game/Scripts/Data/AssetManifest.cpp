/*
 * Checks the listed assets in order and stops at the first that cannot be read or has no bytes.
 */
#include "Data/AssetManifest.h"

#include <filesystem>

#include "engine/core/RegularFile.h"

namespace Quillbrook::Mirelight {

bool AssetManifest::check(const std::string& root, std::string* error) {
    for (const std::string& file : files()) {
        const std::string path = root + "/" + file;
        std::string why = engine::RegularFile::whyNotReadable(path);
        std::error_code ec;
        // On failure file_size returns the largest possible value, not 0, so a failed query is not
        // reported as empty.
        if (why.empty() && std::filesystem::file_size(path, ec) == 0) why = "is empty";
        if (why.empty()) continue;
        if (error) *error = path + ": " + why;
        return false;
    }
    return true;
}

}  // namespace Quillbrook::Mirelight
