/*
 * Draws a round light as concentric rings of one colour with stepwise lower alpha; size, alpha and
 * ring count are clamped into range rather than refused.
 */
#include "Art/GlowGenerator.h"

#include <algorithm>
#include <cmath>

#include "engine/render/SpriteGenerators.h"

namespace Quillbrook::Mirelight {
namespace {
using engine::Image;
using engine::Rgba;

Image glow(engine::GeneratorInput& in) {
    const int size = std::clamp(in.integer("size", 16), 2, 256);
    const Rgba c = in.color("color", Rgba{255, 255, 255, 255});
    const float alpha = std::clamp(in.number("alpha", 0.5f), 0.0f, 1.0f);
    const int rings = std::clamp(in.integer("rings", 4), 1, 16);
    Image img(size, size);
    const float r = size * 0.5f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Adding half a pixel measures from pixel centres, which keeps the disc symmetric; d
            // is 0 at the middle and 1 at the rim.
            const float d = std::hypot(x + 0.5f - r, y + 0.5f - r) / r;
            if (d >= 1) continue;
            // Flat steps, brightest in the middle: ring k of n keeps (n - k) / n.
            const int ring = std::min(rings - 1, static_cast<int>(d * rings));
            // With alpha 0.5, 4 rings and an opaque colour, the stored alphas run 128, 96, 64, 32
            // from the middle outwards.
            const float a = alpha * static_cast<float>(rings - ring) / rings;
            img.set(x, y, {c.r, c.g, c.b, static_cast<uint8_t>(std::lround(a * c.a))});
        }
    return img;
}
}  // namespace

void registerGlowGenerator() { engine::SpriteGenerators::add("glow", glow); }

}  // namespace Quillbrook::Mirelight
