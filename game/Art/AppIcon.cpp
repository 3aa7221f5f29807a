#include "Art/AppIcon.h"

#include <algorithm>
#include <cmath>

#include "engine/render/SpriteLibrary.h"
#include "engine/render/Texture.h"

namespace Quillbrook::Mirelight {
namespace {
// A maskable icon's content must stay inside a circle of 80 % of its size:
// the portrait's square fits when its side is at most 0.8 / sqrt(2) of it.
constexpr float kSafeSquare = 0.8f / 1.41421356f;
}  // namespace

const std::vector<AppIcon::Kind>& AppIcon::Kinds() {
    static const std::vector<Kind> kinds = {
        {"icon-192", 192, false, "any"},
        {"icon-512", 512, false, "any"},
        {"icon-maskable-512", 512, true, "maskable"},
        {"apple-touch-icon", 180, true, "apple-touch"},
    };
    return kinds;
}

engine::Image AppIcon::Draw(const Kind& kind) {
    const engine::Sprite s = engine::SpriteLibrary::find(kSprite);
    if (!s || kind.size <= 0) return {};
    const engine::Image& page = s.texture->image();
    const int side = std::max(s.rect.w, s.rect.h);
    const int room = kind.padded ? static_cast<int>(std::floor(kind.size * kSafeSquare)) : kind.size;
    // Whole pixels only: the largest factor that fits, never below one.
    const int factor = std::max(1, room / side);
    const int x0 = (kind.size - s.rect.w * factor) / 2, y0 = (kind.size - s.rect.h * factor) / 2;
    engine::Image icon(kind.size, kind.size, kind.padded ? kBackground : engine::Rgba{});
    for (int y = 0; y < s.rect.h; ++y)
        for (int x = 0; x < s.rect.w; ++x) {
            const engine::Rgba c = page.at(s.rect.x + x, s.rect.y + y);
            if (c.a == 0) continue;
            // The portrait's pixels are opaque; a soft edge would be blended
            // onto the background so the icon stays opaque where it is filled.
            engine::Rgba out = c;
            if (kind.padded && c.a < 255) {
                auto mix = [&](uint8_t a, uint8_t b) {
                    return static_cast<uint8_t>((a * c.a + b * (255 - c.a)) / 255);
                };
                out = {mix(c.r, kBackground.r), mix(c.g, kBackground.g), mix(c.b, kBackground.b), 255};
            }
            icon.fill({x0 + x * factor, y0 + y * factor, factor, factor}, out);
        }
    return icon;
}

}  // namespace Quillbrook::Mirelight
