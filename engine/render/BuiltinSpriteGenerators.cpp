/*
 * Draws simple pictures in code from the named parameters of a GeneratorInput. Each generator
 * reads its parameters with their defaults, checks them before it creates an image, and returns a
 * default-constructed image when it cannot draw. Some build their picture from colours and sizes
 * alone, others ask the input for an existing frame and derive a new one from it. The functions
 * are local to this file and reach the outside through the name table at the end.
 */
#include "engine/render/BuiltinSpriteGenerators.h"

#include <cmath>
#include <cstdint>
#include <sstream>

namespace engine {
namespace {

constexpr int kMaxSize = 2048;

// Reports the failure itself, so a caller only has to return.
bool sizeOk(GeneratorInput& in, int w, int h) {
    if (w <= 0 || h <= 0 || w > kMaxSize || h > kMaxSize) {
        in.fail("size " + std::to_string(w) + "x" + std::to_string(h) + " is outside 1.." + std::to_string(kMaxSize));
        return false;
    }
    return true;
}

// A disc (size = diameter in pixels), optionally with an outline ring.
Image circle(GeneratorInput& in) {
    int size = in.integer("size", 16);
    Rgba fill = in.color("fill", {255, 255, 255, 255});
    Rgba outline = in.color("outline", {0, 0, 0, 0});
    // The ring is one pixel wide by default only when an outline colour was given; otherwise the
    // width is 0 and the test below never picks the outline.
    int ow = in.integer("outlineWidth", in.has("outline") ? 1 : 0);
    if (!sizeOk(in, size, size)) return {};
    Image img(size, size);
    float r = size * 0.5f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Distances run from pixel centres, which keeps the disc symmetric for even and odd
            // sizes. With size 16, r is 8: pixel (0,0) lies about 10.6 away and stays unset, while
            // (0,7) lies about 7.5 away, inside the disc but beyond 8 - 1, so it takes a 1-pixel
            // outline.
            float dx = x + 0.5f - r, dy = y + 0.5f - r;
            float d = std::sqrt(dx * dx + dy * dy);
            if (d > r) continue;
            img.set(x, y, d > r - ow ? outline : fill);
        }
    return img;
}

// A filled rectangle with an optional outline.
Image box(GeneratorInput& in) {
    // Sizes fall back in a chain: height to width, width to size, size to 16.
    int w = in.integer("width", in.integer("size", 16));
    int h = in.integer("height", w);
    Rgba fill = in.color("fill", {255, 255, 255, 255});
    Rgba outline = in.color("outline", fill);
    int ow = in.integer("outlineWidth", in.has("outline") ? 1 : 0);
    if (!sizeOk(in, w, h)) return {};
    // The whole image starts in the outline colour and the fill covers the inside, so the outline
    // is what remains. A 10x6 box with a 1-pixel outline gets an 8x4 fill at (1,1).
    Image img(w, h, outline);
    img.fill({ow, ow, w - 2 * ow, h - 2 * ow}, fill);
    return img;
}

// A 9-slice UI panel: edge line, optional inner highlight, clipped corners.
// Its border (the part that does not stretch) defaults to `border` pixels.
Image panel(GeneratorInput& in) {
    int w = in.integer("width", in.integer("size", 24));
    int h = in.integer("height", w);
    int border = in.integer("border", 6);
    Rgba fill = in.color("fill", {32, 40, 64, 240});
    Rgba edge = in.color("edge", {220, 228, 255, 255});
    Rgba highlight = in.color("highlight", {0, 0, 0, 0});
    int edgeWidth = in.integer("edgeWidth", 1);
    int corner = in.integer("corner", 2);
    if (!sizeOk(in, w, h)) return {};
    // At least one pixel must be left to stretch in both directions: with border 6 a side of 12 is
    // refused and 13 passes.
    if (border * 2 >= w || border * 2 >= h) {
        in.fail("border " + std::to_string(border) + " leaves no middle in a " + std::to_string(w) + "x" +
                std::to_string(h) + " panel");
        return {};
    }
    Image img(w, h, edge);
    img.fill({edgeWidth, edgeWidth, w - 2 * edgeWidth, h - 2 * edgeWidth}, fill);
    if (highlight.a > 0) {
        // Leaves one pixel of fill between the edge and the highlight, which runs along the top
        // and left only. With edgeWidth 1 and width 24 the top line covers x 2 to 21.
        int o = edgeWidth + 1;
        img.fill({o, o, w - 2 * o, 1}, highlight);
        img.fill({o, o, 1, h - 2 * o}, highlight);
    }
    // Clip the corners diagonally so the frame reads as rounded.
    for (int i = 0; i < corner; ++i)
        for (int j = 0; j < corner - i; ++j) {
            img.set(j, i, {}), img.set(w - 1 - j, i, {});
            img.set(j, h - 1 - i, {}), img.set(w - 1 - j, h - 1 - i, {});
        }
    // This is a reference into the input's placement, so the default is stored there; a border
    // already set is kept.
    Borders& b = in.placement().border;
    if (!b.any()) b = {border, border, border, border};
    return img;
}

// A ground tile: a base colour with deterministic specks and an optional grid line.
Image tile(GeneratorInput& in) {
    int size = in.integer("size", 16);
    Rgba base = in.color("base", {72, 120, 72, 255});
    Rgba speck = in.color("speck", {96, 150, 88, 255});
    float density = in.number("density", 0.12f);
    uint32_t seed = static_cast<uint32_t>(in.integer("seed", 1));
    Rgba line = in.color("line", {0, 0, 0, 0});
    if (!sizeOk(in, size, size)) return {};
    Image img(size, size, base);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // The speck pattern depends only on the seed and the pixel position, in wrapping
            // 32-bit arithmetic, so no random state is involved and the same parameters give the
            // same tile.
            uint32_t hsh = seed * 0x9E3779B1u ^ (static_cast<uint32_t>(x) * 0x85EBCA6Bu) ^
                           (static_cast<uint32_t>(y) * 0xC2B2AE35u);
            hsh ^= hsh >> 15;
            hsh *= 0x2C1B3C6Du;
            hsh ^= hsh >> 12;
            // The low 16 bits range over 0..65535, so density acts as a share of them: 0.12
            // accepts values up to 7864.
            if ((hsh & 0xFFFF) < density * 65536.0f) img.set(x, y, speck);
            // Drawn after the speck so the line wins. Only the top and left edges get it, so tiles
            // laid side by side show single lines, not double ones.
            if (line.a > 0 && (x == 0 || y == 0)) img.set(x, y, line);
        }
    return img;
}

// A palette swap of another frame: map=#from>#to,#from>#to (exact colours).
Image recolor(GeneratorInput& in) {
    std::string from = in.text("from", "");
    std::string map = in.text("map", "");
    if (from.empty()) {
        in.fail("recolor needs from=FRAME");
        return {};
    }
    const Image* src = in.frame(from);
    if (!src) return {};
    std::vector<std::pair<Rgba, Rgba>> swaps;
    std::stringstream ss(map);
    std::string pair;
    // An empty map yields no entries, and the frame is then copied unchanged.
    while (std::getline(ss, pair, ',')) {
        size_t gt = pair.find('>');
        auto a = gt == std::string::npos ? std::nullopt : Rgba::parse(pair.substr(0, gt));
        auto b = gt == std::string::npos ? std::nullopt : Rgba::parse(pair.substr(gt + 1));
        if (!a || !b) {
            in.fail("map entry '" + pair + "' is not #from>#to");
            return {};
        }
        swaps.emplace_back(*a, *b);
    }
    Image img = *src;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            for (auto& [a, b] : swaps)
                if (img.at(x, y) == a) {
                    img.set(x, y, b);
                    // The first matching entry wins and the new colour is not matched again, so
                    // #a>#b,#b>#a style maps exchange two colours.
                    break;
                }
    return img;
}

// Another frame enlarged by a whole factor (size variants of a family).
Image scaled(GeneratorInput& in) {
    std::string from = in.text("from", "");
    int factor = in.integer("factor", 2);
    if (from.empty()) {
        in.fail("scaled needs from=FRAME");
        return {};
    }
    const Image* src = in.frame(from);
    if (!src) return {};
    // sizeOk reports its own failure, and a factor below 1 skips it, so either case gives exactly
    // one message.
    if (factor < 1 || !sizeOk(in, src->width() * factor, src->height() * factor)) {
        if (factor < 1) in.fail("factor must be 1 or more");
        return {};
    }
    Image img(src->width() * factor, src->height() * factor);
    // Integer division repeats each source pixel: with factor 3, columns 0 to 2 read source column
    // 0.
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) img.set(x, y, src->at(x / factor, y / factor));
    return img;
}

}  // namespace

// A generator added above can be reached from outside only once it is listed here.
std::vector<std::pair<std::string, SpriteGenerators::Generator>> builtinSpriteGenerators() {
    return {{"circle", circle}, {"box", box},         {"panel", panel},
            {"tile", tile},     {"recolor", recolor}, {"scaled", scaled}};
}

}  // namespace engine
