#pragma once
#include <string>
#include <vector>

namespace Quillbrook::Mirelight {

// The files of assets/ the game was built with (paths below the assets
// folder, in order). Each must be there when the game starts: a part that
// went missing would otherwise play on quietly (no gallery entries, no
// music, an event without stills, art that is only missed when drawn).
class AssetManifest {
public:
    static const std::vector<std::string>& files();
    // False with "path: why" for the first file under root that is missing,
    // not a regular file, empty or over the size an asset may have.
    static bool check(const std::string& root, std::string* error);
};

}  // namespace Quillbrook::Mirelight
