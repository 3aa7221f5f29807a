#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/render/Image.h"
#include "engine/render/PixelArt.h"
#include "engine/render/Sprite.h"

namespace engine {

class Texture;

// Every sprite of the game by name, baked at start-up into atlas pages from
// the text sources `<root>/art/**/*.art` (format in assets/README.md; files
// are read in path order, subfolders included; generators run after every
// drawn frame is known).
class SpriteLibrary {
public:
    // MIRELIGHT_ASSETS_DIR when set, else the source tree's assets folder.
    static std::string defaultRoot();

    // Reads, generates and packs everything. Any problem (ragged rows, an
    // unknown palette character, a missing frame, ...) fails the whole bake:
    // each problem is logged as "file:line: message", *error gets a summary
    // naming the first ones, and the previous library stays in place. The game
    // refuses to start on false rather than show broken art.
    static bool bake(const std::string& root, std::string* error);
    // The same from sources in memory: (file name, text) pairs (tests, tools).
    static bool bakeSources(const std::vector<std::pair<std::string, std::string>>& sources, std::string* error);
    static bool isBaked();
    // True when the library in place is the last bake() of root (a bake from
    // sources in memory since then makes it false).
    static bool isBakedFrom(const std::string& root);
    // Keep the result of bake() in `file` and read it back on the next start
    // while nothing it was made from changed: the art sources, the
    // registered generators' names and `codeVersion`, which names the code
    // of the generators and the bake (any change of it must change this).
    // An empty file name: no cache.
    static void setCache(const std::string& file, const std::string& codeVersion);
    // Whether the last bake() came from the cache.
    static bool lastBakeFromCache();
    // Wall time of the last successful bake (parse, generate, pack).
    static double bakeMilliseconds();

    // The sprite of that name; an empty Sprite when there is none.
    static Sprite find(std::string_view name);
    // Like find, but a missing name is logged as an error (once per name).
    static Sprite get(std::string_view name);
    static bool contains(std::string_view name);
    // A named list of frames ("sequence" lines); null when there is none.
    static const std::vector<Sprite>* sequence(std::string_view name);
    static std::vector<std::string> names();

    // A solid white patch on the first atlas page: tinted rectangles use it
    // so they batch with sprites. Always available, baked or not.
    static Sprite white();

    // Art made by the game after start-up; it gets its own texture. Replaces
    // an earlier runtime sprite of the same name.
    static Sprite addImage(const std::string& name, Image image, SpritePlacement placement = {});

    static int pageCount();
    static Texture* page(int index);
};

}  // namespace engine
