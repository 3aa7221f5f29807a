#include "engine/render/TextRenderer.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

bool TextRenderer::prepareDraw(const CameraView& view, DrawItem& item) {
    // Screen pixels per art pixel at this zoom.
    const float k = view.pixelsPerUnit / pixelsPerUnit_;
    TextStyle s = style_;
    s.fontSize = std::max(1, static_cast<int>(std::lround(style_.fontSize * k)));
    s.minFontSize = std::max(1, static_cast<int>(std::lround(style_.minFontSize * k)));
    block_.setStyle(s);
    const Vec2 boxPx{boxSize_.x * view.pixelsPerUnit, boxSize_.y * view.pixelsPerUnit};
    block_.setBox(boxPx);
    if (!block_.prepare()) return false;
    const Vec2 textSize = block_.size();
    // Box sides of 0 hug the text.
    const Vec2 box{boxPx.x > 0 ? boxPx.x : textSize.x, boxPx.y > 0 ? boxPx.y : textSize.y};
    const Vec2 f = alignFactors(style_.align);
    // The texture's top-left inside the box (y down), then relative to the pivot (y up).
    const float left = -pivot_.x * box.x + (box.x - textSize.x) * f.x;
    const float top = (1.0f - pivot_.y) * box.y - (box.y - textSize.y) * f.y;
    const Vec2 local[4] = {{left, top},
                           {left + textSize.x, top},
                           {left + textSize.x, top - textSize.y},
                           {left, top - textSize.y}};
    const Transform& t = transform();
    const Vec2 origin = view.toScreen(t.position().xy());
    const float r = t.rotation() * kDeg2Rad, cs = std::cos(r), sn = std::sin(r);
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    for (int i = 0; i < 4; ++i) {
        const Vec2 p = local[i];
        Vec2 sp{origin.x + p.x * cs - p.y * sn, origin.y - (p.x * sn + p.y * cs)};
        if (t.rotation() == 0) sp = {std::round(sp.x), std::round(sp.y)};  // crisp glyphs
        item.corners[i] = sp;
        minX = std::min(minX, sp.x), maxX = std::max(maxX, sp.x);
        minY = std::min(minY, sp.y), maxY = std::max(maxY, sp.y);
    }
    if (!view.overlaps(minX, minY, maxX, maxY)) return false;
    item.text = &block_;
    item.textAlongX = {cs, -sn};  // one glyph pixel right, turned with the transform
    item.textAlongY = {sn, cs};   // and one down
    item.color = style_.color;
    return true;
}

}  // namespace engine
