#include "engine/ui/UIText.h"

#include <cmath>

#include "engine/render/RenderContext.h"
#include "engine/render/TextLayout.h"
#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void UIText::setBestFit(bool on, int minFontSize) {
    bestFit_ = on;
    minFontSize_ = minFontSize > 0 ? minFontSize : 1;
}

TextStyle UIText::styleAt(float scale) const {
    TextStyle s;
    s.fontSize = std::max(1, static_cast<int>(std::lround(fontSize_ * scale)));
    s.minFontSize = std::max(1, static_cast<int>(std::lround(minFontSize_ * scale)));
    s.bestFit = bestFit_;
    s.wrap = wrap_;
    s.lineSpacing = lineSpacing_;
    s.align = align_;
    s.color = Color::white();
    return s;
}

int UIText::fittedFontSize() const {
    if (!bestFit_) return fontSize_;
    RectTransform* rt = rectTransform();
    Vec2 box = rt ? rt->size() : Vec2{};
    return TextLayout::fit(text_, styleAt(1.0f), box).fontSize;
}

// Render at the element's scale on screen; a turned or squeezed element
// then maps the glyph picture through its frame.
Texture* UIText::glyphsFor(const UIFrame& frame) {
    const Vec2 axes = frame.toScreen.axisScale();
    const float k = axes.y;
    if (text_.empty() || k < 1e-3f || axes.x < 1e-3f) return nullptr;
    block_.setText(text_);
    block_.setStyle(styleAt(k));
    block_.setBox(frame.rect.size() * k);
    return block_.prepare();
}

void UIText::prepare() {
    if (RectTransform* rt = rectTransform()) glyphsFor(rt->frame());
}

void UIText::draw(RenderContext& ctx, const UIFrame& frame) {
    Color c = drawColor();
    if (text_.empty() || c.a <= 0) return;
    Texture* tex = glyphsFor(frame);
    if (!tex) return;
    const Vec2 axes = frame.toScreen.axisScale();
    const float k = axes.y;
    const Vec2 off = block_.placementIn({0, 0});
    const float tw = static_cast<float>(tex->width()), th = static_cast<float>(tex->height());
    const Vec2 topLeft{frame.rect.min.x + off.x / k, frame.rect.max.y - off.y / k};
    const Vec2 local[4] = {topLeft, topLeft + Vec2{tw / k, 0}, topLeft + Vec2{tw / k, -th / k}, topLeft + Vec2{0, -th / k}};
    Vec2 corners[4];
    const Affine2& m = frame.toScreen;
    if (m.isAxisAligned() && m.a > 0 && m.d < 0 && std::fabs(axes.x - k) < 1e-3f) {
        // Upright and unstretched: whole pixels, one texel per pixel, crisp glyphs.
        Vec2 p = m.apply(topLeft);
        p = {std::round(p.x), std::round(p.y)};
        corners[0] = p, corners[1] = {p.x + tw, p.y}, corners[2] = {p.x + tw, p.y + th}, corners[3] = {p.x, p.y + th};
    } else {
        for (int i = 0; i < 4; ++i) corners[i] = m.apply(local[i]);
    }
    const Vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    ctx.drawQuad(tex, corners, uvs, c);
    ++ctx.stats().texts;
}

}  // namespace engine
