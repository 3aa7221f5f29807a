/*
 * Turns a sprite and its object's transform into one screen-space quad, or reports that there is
 * nothing to draw. A cheap circle test comes first, then the exact corners and their box, then the
 * texture coordinates. The item is complete only when prepareDraw returns true: after a false its
 * corners may already be overwritten.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/Texture.h"

namespace engine {

Vec2 SpriteRenderer::size() const {
    Vec3 s = transform().lossyScale();
    Vec2 w = sprite_.worldSize();
    return {w.x * s.x, w.y * s.y};
}

bool SpriteRenderer::prepareDraw(const CameraView& view, DrawItem& item) {
    if (!sprite_) return false;
    const Transform& t = transform();
    const Vec3 pos = t.position();
    const Vec3 scale = t.lossyScale();
    const float w = sprite_.rect.w / sprite_.pixelsPerUnit * scale.x;
    const float h = sprite_.rect.h / sprite_.pixelsPerUnit * scale.y;
    // The pivot is a fraction of the size from the lower left: w = 2 with pivot.x = 0.25 gives
    // left = -0.5 and right = 1.5. A negative scale puts left beyond right, which mirrors the
    // sprite.
    const float left = -sprite_.pivot.x * w, right = left + w;
    const float bottom = -sprite_.pivot.y * h, top = bottom + h;
    // Far off the screen (most of a crowd around the player): no corners to
    // work out. The circle around every corner, a pixel wider, is surely off
    // when its box is.
    {
        const float ex = std::max(std::fabs(left), std::fabs(right)), ey = std::max(std::fabs(bottom), std::fabs(top));
        const float far = std::fabs(pos.x) + std::fabs(pos.y) + std::fabs(view.center.x) + std::fabs(view.center.y);
        // Turning about the pivot keeps each corner's distance, so the rotation isn't needed yet.
        // The far term covers float rounding, which grows with the coordinates.
        const float reach =
            (std::sqrt(ex * ex + ey * ey) * 1.001f + far * 1e-5f) * std::fabs(view.pixelsPerUnit) + 1.0f;
        const Vec2 c = view.toScreen({pos.x, pos.y});
        if (!view.overlaps(c.x - reach, c.y - reach, c.x + reach, c.y + reach)) return false;
    }
    const float rot = t.rotation();
    float cs = 1, sn = 0;
    if (rot != 0) {
        cs = std::cos(rot * kDeg2Rad);
        sn = std::sin(rot * kDeg2Rad);
    }
    const Vec2 local[4] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    for (int i = 0; i < 4; ++i) {
        Vec2 wp{pos.x + local[i].x * cs - local[i].y * sn, pos.y + local[i].x * sn + local[i].y * cs};
        Vec2 s = view.toScreen(wp);
        item.corners[i] = s;
        minX = std::min(minX, s.x), maxX = std::max(maxX, s.x);
        minY = std::min(minY, s.y), maxY = std::max(maxY, s.y);
    }
    if (!view.overlaps(minX, minY, maxX, maxY)) return false;
    const float tw = static_cast<float>(sprite_.texture->width()), th = static_cast<float>(sprite_.texture->height());
    float u0 = sprite_.rect.x / tw, u1 = (sprite_.rect.x + sprite_.rect.w) / tw;
    float v0 = sprite_.rect.y / th, v1 = (sprite_.rect.y + sprite_.rect.h) / th;
    // Swapping texture coordinates mirrors the picture inside the same corners, so a flip doesn't
    // move the quad.
    if (flipX_) std::swap(u0, u1);
    if (flipY_) std::swap(v0, v1);
    item.uvs[0] = {u0, v0}, item.uvs[1] = {u1, v0}, item.uvs[2] = {u1, v1}, item.uvs[3] = {u0, v1};
    item.texture = sprite_.texture;
    item.color = color_;
    return true;
}

}  // namespace engine
