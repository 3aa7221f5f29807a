#pragma once
#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

// One corner of drawn geometry: screen pixels (top-left origin), colour
// (bytes, multiplied with the texture) and texture coordinates (0..1).
// Same layout as SDL_Vertex, so batches go to SDL without a copy.
struct RenderVertex {
    Vec2 position;
    uint8_t r = 255, g = 255, b = 255, a = 255;
    Vec2 uv;
};

}  // namespace engine
