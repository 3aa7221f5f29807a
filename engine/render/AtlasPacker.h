#pragma once
#include <string>
#include <vector>

#include "engine/render/Image.h"
#include "engine/render/Rect.h"

namespace engine {

// Packs many small pictures onto few atlas pages (rows of shelves, tallest
// first). Each picture gets a 1-pixel margin filled with copies of its own
// edge pixels, so neighbours never bleed in when a sprite is drawn at a
// fractional position or scale.
class AtlasPacker {
public:
    struct Placement {
        int page = -1;
        RectI rect;  // where the picture landed on its page
    };
    static constexpr int kPadding = 1;

    // Pages are pageSize square, larger (powers of two up to maxPageSize) for
    // pictures that do not fit; false (and why) when one is bigger still.
    static bool pack(const std::vector<const Image*>& images, std::vector<Image>& pages,
                     std::vector<Placement>& placements, std::string* error, int pageSize = 1024,
                     int maxPageSize = 4096);
};

}  // namespace engine
