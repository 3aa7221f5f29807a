/*
 * Converts colours to 8-bit pixels and fills or copies rectangles of them, limiting writes to the
 * picture because set() checks no bounds itself.
 */
#include "engine/render/Image.h"

#include <cmath>

namespace engine {
namespace {
uint8_t toByte(float v) { return static_cast<uint8_t>(std::lround(math::clamp01(v) * 255.0f)); }
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

Rgba Rgba::fromColor(const Color& c) { return {toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)}; }

std::optional<Rgba> Rgba::parse(std::string_view text) {
    if (text == "transparent") return Rgba{0, 0, 0, 0};
    if (text.size() != 7 && text.size() != 9) return std::nullopt;
    if (text[0] != '#') return std::nullopt;
    uint8_t v[4] = {0, 0, 0, 255};
    // i + 1 steps over the '#': in "#1a1026" the first pass reads '1' and 'a' as 1 * 16 + 10 = 26.
    // With only six digits v[3] keeps its 255, so the colour is opaque.
    for (size_t i = 0; i + 1 < text.size(); i += 2) {
        int hi = hexDigit(text[i + 1]), lo = hexDigit(text[i + 2]);
        if (hi < 0 || lo < 0) return std::nullopt;
        v[i / 2] = static_cast<uint8_t>(hi * 16 + lo);
    }
    return Rgba{v[0], v[1], v[2], v[3]};
}

// Members initialise in declaration order, so pixels_ is sized from the clamped width_ and
// height_.
Image::Image(int width, int height, Rgba fill)
    : width_(std::max(0, width)), height_(std::max(0, height)), pixels_(static_cast<size_t>(width_) * height_, fill) {}

void Image::fill(const RectI& rect, Rgba c) {
    RectI r = RectI::intersect(rect, {0, 0, width_, height_});
    for (int y = r.y; y < r.y + r.h; ++y)
        for (int x = r.x; x < r.x + r.w; ++x) set(x, y, c);
}

void Image::blit(const Image& src, const RectI& srcRect, int dx, int dy) {
    RectI s = RectI::intersect(srcRect, {0, 0, src.width(), src.height()});
    // What clipping cut from the left or top shifts the target by as much: srcRect.x = -3 becomes
    // s.x = 0, so dx grows by 3.
    dx += s.x - srcRect.x;
    dy += s.y - srcRect.y;
    for (int y = 0; y < s.h; ++y) {
        int ty = dy + y;
        if (ty < 0 || ty >= height_) continue;
        for (int x = 0; x < s.w; ++x) {
            int tx = dx + x;
            if (tx < 0 || tx >= width_) continue;
            set(tx, ty, src.at(s.x + x, s.y + y));
        }
    }
}

}  // namespace engine
