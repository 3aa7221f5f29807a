/*
 * Turns a sprite and a UI frame into textured geometry for the render context. draw() settles the
 * colour and sprite, then hands over to one of three painters by type. Each painter works out
 * points in the element's own space, maps them to the screen with the frame's transform, and pairs
 * them with texture coordinates from spriteUv. Simple and Filled fit their rectangle through
 * drawnRect, while Sliced uses the whole rectangle unless it has no borders and falls back to
 * Simple.
 */
#include "engine/ui/UIImage.h"

#include <cmath>

#include "engine/render/RenderContext.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
// Texture coordinates of a point given 0..1 across the sprite (y up).
Vec2 spriteUv(const Sprite& s, Vec2 n) {
    // The sprite needs a texture here. The y flip makes n.y = 1 the sprite's top row: for a 16x16
    // sprite at (32, 0) in a 64x64 texture, n = (0.5, 1) gives (40 / 64, 0 / 64) = (0.625, 0).
    float tw = static_cast<float>(s.texture->width()), th = static_cast<float>(s.texture->height());
    return {(s.rect.x + n.x * s.rect.w) / tw, (s.rect.y + (1.0f - n.y) * s.rect.h) / th};
}

// Clamping comes first so the rounded value fits a byte: 0.5 becomes 127.5 and rounds to 128, and
// 1.7 becomes 255.
uint8_t channel(float v) { return static_cast<uint8_t>(std::lround(math::clamp01(v) * 255.0f)); }
}  // namespace

// NaN is caught before the clamp, whose comparisons can't be relied on to bring it into range; it
// counts as empty.
void UIImage::setFillAmount(float amount) { fillAmount_ = std::isnan(amount) ? 0.0f : math::clamp01(amount); }

void UIImage::setNativeSize() {
    if (!sprite_) return;
    if (auto* rt = rectTransform())
        rt->setSize({static_cast<float>(sprite_.rect.w), static_cast<float>(sprite_.rect.h)});
}

UIRect UIImage::drawnRect(const UIRect& rect) const {
    if (!preserveAspect_ || !sprite_ || type_ == Type::Sliced) return rect;
    float w = rect.width(), h = rect.height();
    if (w <= 0 || h <= 0) return rect;
    float aspect = static_cast<float>(sprite_.rect.w) / static_cast<float>(sprite_.rect.h);
    Vec2 pivot = rectTransform() ? rectTransform()->pivot() : Vec2{0.5f, 0.5f};
    UIRect r = rect;
    // The rectangle is too wide for the sprite, so the height is kept and the width cut. A square
    // sprite in a 200x100 rectangle gets nw = 100; a pivot of 0.5 puts half of the spare 100 on
    // the left, a pivot of 0 puts none there.
    if (w / h > aspect) {
        float nw = h * aspect;
        r.min.x += (w - nw) * pivot.x;
        r.max.x = r.min.x + nw;
    } else {
        float nh = w / aspect;
        r.min.y += (h - nh) * pivot.y;
        r.max.y = r.min.y + nh;
    }
    return r;
}

void UIImage::draw(RenderContext& ctx, const UIFrame& frame) {
    Color c = drawColor();
    if (c.a <= 0) return;
    // Without a sprite the image is a plain colour: the atlas's white patch, tinted.
    const Sprite s = sprite_ ? sprite_ : SpriteLibrary::white();
    if (!s) return;
    switch (type_) {
    case Type::Simple: drawSimple(ctx, frame, s, c); break;
    case Type::Sliced: drawSliced(ctx, frame, s, c); break;
    case Type::Filled: drawFilled(ctx, frame, s, c); break;
    }
}

void UIImage::drawSimple(RenderContext& ctx, const UIFrame& frame, const Sprite& s, const Color& c) {
    UIRect r = drawnRect(frame.rect);
    const Vec2 local[4] = {{r.min.x, r.max.y}, {r.max.x, r.max.y}, {r.max.x, r.min.y}, {r.min.x, r.min.y}};
    // Same corner order as local, top-left first and then clockwise, so each texture corner meets
    // its own screen corner.
    const Vec2 n[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    Vec2 corners[4], uvs[4];
    for (int i = 0; i < 4; ++i) {
        corners[i] = frame.toScreen.apply(local[i]);
        uvs[i] = spriteUv(s, n[i]);
    }
    ctx.drawQuad(s.texture, corners, uvs, c);
}

void UIImage::drawSliced(RenderContext& ctx, const UIFrame& frame, const Sprite& s, const Color& c) {
    const Borders& b = s.border;
    if (!b.any()) {
        drawSimple(ctx, frame, s, c);
        return;
    }
    const UIRect& r = frame.rect;
    // Border widths in UI units; they shrink together when the box is smaller than they are.
    float l = b.left * borderScale_, rt = b.right * borderScale_, t = b.top * borderScale_,
          bo = b.bottom * borderScale_;
    // Borders of 20 and 20 in a box 30 wide give f = 0.75, so both become 15 and meet without
    // crossing. Each axis shrinks by its own factor.
    if (l + rt > r.width() && l + rt > 0) {
        float f = std::max(r.width(), 0.0f) / (l + rt);
        l *= f, rt *= f;
    }
    if (t + bo > r.height() && t + bo > 0) {
        float f = std::max(r.height(), 0.0f) / (t + bo);
        t *= f, bo *= f;
    }
    // Columns and rows across the element (y up) and across the sprite (0..1, y up).
    const float xs[4] = {r.min.x, r.min.x + l, r.max.x - rt, r.max.x};
    const float ys[4] = {r.min.y, r.min.y + bo, r.max.y - t, r.max.y};
    const float w = static_cast<float>(s.rect.w), h = static_cast<float>(s.rect.h);
    // These use the unscaled insets, so a shrunken or enlarged border still shows the whole of its
    // part of the sprite.
    const float us[4] = {0, b.left / w, 1 - b.right / w, 1};
    const float vs[4] = {0, b.bottom / h, 1 - b.top / h, 1};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            // Skips cells with no area, such as the column of a missing border or a middle
            // squeezed out by the shrinking above.
            if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
            const Vec2 local[4] = {{xs[i], ys[j + 1]}, {xs[i + 1], ys[j + 1]}, {xs[i + 1], ys[j]}, {xs[i], ys[j]}};
            const Vec2 n[4] = {{us[i], vs[j + 1]}, {us[i + 1], vs[j + 1]}, {us[i + 1], vs[j]}, {us[i], vs[j]}};
            Vec2 corners[4], uvs[4];
            for (int k = 0; k < 4; ++k) {
                corners[k] = frame.toScreen.apply(local[k]);
                uvs[k] = spriteUv(s, n[k]);
            }
            ctx.drawQuad(s.texture, corners, uvs, c);
        }
}

void UIImage::drawFilled(RenderContext& ctx, const UIFrame& frame, const Sprite& s, const Color& c) {
    // The outline is given in 0..1 across the rectangle. fan_, vertices_ and indices_ are members
    // so that their storage is reused from one draw to the next.
    RadialFill::outline(fillAmount_, fillOrigin_, fillClockwise_, fan_);
    // Fewer than three points enclose no area, so there is nothing to draw.
    if (fan_.size() < 3) return;
    UIRect r = drawnRect(frame.rect);
    vertices_.clear();
    indices_.clear();
    RenderVertex v;
    v.r = channel(c.r), v.g = channel(c.g), v.b = channel(c.b), v.a = channel(c.a);
    for (Vec2 n : fan_) {
        // The same n gives both the position and the texture point, so the sweep uncovers the
        // sprite in place instead of stretching it.
        v.position = frame.toScreen.apply(r.at(n));
        v.uv = spriteUv(s, n);
        vertices_.push_back(v);
    }
    // Every triangle shares point 0, so n points make n - 2 triangles: five points give (0,1,2),
    // (0,2,3) and (0,3,4).
    for (int i = 1; i + 1 < static_cast<int>(fan_.size()); ++i) {
        indices_.push_back(0);
        indices_.push_back(i);
        indices_.push_back(i + 1);
    }
    ctx.drawGeometry(s.texture, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                     static_cast<int>(indices_.size()));
}

}  // namespace engine
