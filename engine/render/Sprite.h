#pragma once
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/Rect.h"

namespace engine {

class Texture;

// A region of a texture (usually an atlas page) and how it sits in the world:
// the pivot (0..1 from the bottom-left corner of the region) is the point
// placed on the transform's position; pixelsPerUnit says how many of its
// pixels make one world unit. A default Sprite is "no sprite" and draws nothing.
struct Sprite {
    Texture* texture = nullptr;
    RectI rect;
    Vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 16.0f;
    Borders border;         // 9-slice insets (pixels), for panels
    std::string_view name;  // the library's name for it; empty for ad-hoc sprites

    explicit operator bool() const { return texture != nullptr && !rect.empty(); }
    bool operator==(const Sprite& o) const { return texture == o.texture && rect == o.rect; }
    // Size in world units at scale 1.
    Vec2 worldSize() const { return {rect.w / pixelsPerUnit, rect.h / pixelsPerUnit}; }
};

}  // namespace engine
