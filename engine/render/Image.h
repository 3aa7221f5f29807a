#pragma once
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Rect.h"

namespace engine {

// One pixel, 8 bits a channel, in memory order r, g, b, a (straight alpha).
struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const Rgba&) const = default;
    static Rgba fromColor(const Color& c);
    Color toColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    // "#rrggbb", "#rrggbbaa" or "transparent"; nothing for anything else.
    static std::optional<Rgba> parse(std::string_view text);
};

// A CPU-side picture, rows from the top. What the art pipeline draws into
// and what textures are made from.
class Image {
public:
    Image() = default;
    Image(int width, int height, Rgba fill = {});

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ <= 0 || height_ <= 0; }
    Rgba at(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }
    void set(int x, int y, Rgba c) { pixels_[static_cast<size_t>(y) * width_ + x] = c; }
    // Writes only inside the picture.
    void setClipped(int x, int y, Rgba c) {
        if (x >= 0 && y >= 0 && x < width_ && y < height_) set(x, y, c);
    }
    void fill(const RectI& rect, Rgba c);
    // Copies src's rectangle to (dx, dy); parts outside either picture are skipped.
    void blit(const Image& src, const RectI& srcRect, int dx, int dy);
    const Rgba* data() const { return pixels_.data(); }
    Rgba* data() { return pixels_.data(); }

private:
    int width_ = 0, height_ = 0;
    std::vector<Rgba> pixels_;
};

}  // namespace engine
