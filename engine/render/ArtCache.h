#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/render/Image.h"
#include "engine/render/PixelArt.h"
#include "engine/render/Rect.h"

namespace engine {

// The baked art kept in one file of the user's data folder, so a start
// reads the atlas instead of drawing it again. The file carries the key of
// everything the bake was made from (every art source, the generators' code,
// the registered generators) and a checksum of its contents: a file made
// from other inputs, cut short or damaged is refused and the art is baked
// anew (and the file rewritten).
struct BakedArt {
    struct Page {
        Image image;
        bool opaque = false;
    };
    struct Entry {
        std::string name;
        int page = 0;
        RectI rect;
        SpritePlacement placement;
    };
    std::vector<Page> pages;
    std::vector<Entry> sprites;
    std::vector<std::pair<std::string, std::vector<std::string>>> sequences;
    int whitePage = 0;
    RectI white;
};

class ArtCache {
public:
    // A 64-bit key built up from the bake's inputs, in order.
    class Key {
    public:
        void add(std::string_view bytes);
        uint64_t value() const { return h_; }

    private:
        uint64_t h_ = 1469598103934665603ull;
    };

    // True with `art` filled when `file` holds a whole, undamaged bake made
    // under `key`. *why says what was wrong otherwise (empty: no file).
    static bool read(const std::string& file, uint64_t key, BakedArt& art, std::string* why);
    // Written whole to a temporary file first, then renamed over the old one.
    static bool write(const std::string& file, uint64_t key, const BakedArt& art, std::string* error);
};

}  // namespace engine
