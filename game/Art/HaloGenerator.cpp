#include "Art/HaloGenerator.h"

#include <algorithm>

#include "engine/render/SpriteGenerators.h"

namespace Quillbrook::Mirelight {
namespace {
using engine::Image;
using engine::Rgba;

// from=FRAME color=#rrggbb[aa] width=N: the frame grown by N pixels on every
// side, its silhouette ringed N pixels thick (eight neighbours, so corners
// close) in the colour. The pivot given for the frame (pivot=x,y, as the
// source frame has it) is moved with the growth, so the figure stands where
// the source stood.
Image halo(engine::GeneratorInput& in) {
    const std::string from = in.text("from", "");
    const Rgba color = in.color("color", Rgba{255, 248, 224, 255});
    const int width = std::clamp(in.integer("width", 1), 1, 4);
    if (from.empty()) {
        in.fail("halo needs from=FRAME");
        return {};
    }
    const Image* src = in.frame(from);
    if (!src) return {};
    const int w = src->width() + 2 * width, h = src->height() + 2 * width;
    Image img(w, h);
    auto solid = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < src->width() && y < src->height() && src->at(x, y).a >= 128;
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int sx = x - width, sy = y - width;
            if (sx >= 0 && sy >= 0 && sx < src->width() && sy < src->height() && src->at(sx, sy).a > 0) {
                img.set(x, y, src->at(sx, sy));
                if (solid(sx, sy)) continue;
            }
            bool near = false;
            for (int dy = -width; dy <= width && !near; ++dy)
                for (int dx = -width; dx <= width && !near; ++dx) near = solid(sx + dx, sy + dy);
            if (near) img.set(x, y, color);
        }
    engine::SpritePlacement& p = in.placement();
    p.pivot = {(p.pivot.x * src->width() + width) / w, (p.pivot.y * src->height() + width) / h};
    return img;
}
}  // namespace

void registerHaloGenerator() { engine::SpriteGenerators::add("halo", halo); }

}  // namespace Quillbrook::Mirelight
