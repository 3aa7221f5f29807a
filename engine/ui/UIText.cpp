/*
 * Turns a text and its settings into glyphs and draws them at the element's scale on screen.
 * styleAt() converts the sizes from UI units to pixels for both renderedAt() and glyphsFor(), so
 * measuring and drawing agree on the font size. Glyphs are made ready by prepare(), by the queue
 * that all texts share, or at the latest by draw().
 */
#include "engine/ui/UIText.h"

#include <cmath>
#include <vector>

#include "engine/core/Ref.h"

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
    // Whole pixels, at least one: size 16 at scale 1.5 gives 24, while 8 at 0.05 rounds to 0 and
    // is raised to 1.
    s.fontSize = std::max(1, static_cast<int>(std::lround(fontSize_ * scale)));
    s.minFontSize = std::max(1, static_cast<int>(std::lround(minFontSize_ * scale)));
    s.bestFit = bestFit_;
    s.wrap = wrap_;
    s.lineSpacing = lineSpacing_;
    s.align = align_;
    // draw() passes the real colour along, so a colour change leaves the style as it was.
    s.color = Color::white();
    return s;
}

int UIText::fittedFontSize() const {
    if (!bestFit_) return fontSize_;
    RectTransform* rt = rectTransform();
    Vec2 box = rt ? rt->size() : Vec2{};
    return TextLayout::fit(text_, styleAt(1.0f), box).fontSize;
}

UIText::Rendered UIText::renderedAt(const UIFrame& frame) const {
    const float k = frame.toScreen.axisScale().y;
    // Too small to draw: the default result says 0 pixels and fits.
    if (text_.empty() || k < 1e-3f) return {};
    TextLayoutResult r = TextLayout::fit(text_, styleAt(k), frame.rect.size() * k);
    return {r.fontSize, r.fits};
}

// Render at the element's scale on screen; a turned or squeezed element
// then maps the glyph picture through its frame.
bool UIText::glyphsFor(const UIFrame& frame) {
    const Vec2 axes = frame.toScreen.axisScale();
    const float k = axes.y;
    // Also keeps draw() from dividing by a scale near zero.
    if (text_.empty() || k < 1e-3f || axes.x < 1e-3f) return false;
    block_.setText(text_);
    block_.setStyle(styleAt(k));
    block_.setBox(frame.rect.size() * k);
    return block_.prepare();
}

void UIText::prepare() {
    if (RectTransform* rt = rectTransform()) glyphsFor(rt->frame());
}

namespace {
std::vector<Ref<UIText>>& soonQueue() {
    static std::vector<Ref<UIText>> q;
    return q;
}
}  // namespace

void UIText::prepareSoon() { soonQueue().emplace_back(this); }

void UIText::prepareQueued() {
    auto& q = soonQueue();
    size_t done = 0;
    while (done < q.size() && TextBlock::firstDrawBudgetLeft()) {
        // A text that is gone by now reads as null and is simply counted as done.
        if (UIText* t = q[done].get()) {
            const int held = TextBlock::heldBackCount();
            t->prepare();
            // Leaves before counting this text, so it stays at the front: if the third of five is
            // held back, done is 2 and three remain queued.
            if (TextBlock::heldBackCount() != held) break;  // over this frame's time: next frame
        }
        ++done;
    }
    q.erase(q.begin(), q.begin() + static_cast<std::ptrdiff_t>(done));
}

void UIText::draw(RenderContext& ctx, const UIFrame& frame) {
    Color c = drawColor();
    if (text_.empty() || c.a <= 0) return;
    if (!glyphsFor(frame)) return;
    const Vec2 axes = frame.toScreen.axisScale();
    const float k = axes.y;
    const Vec2 off = block_.placementIn({0, 0});
    // The offset is in pixels, hence the division by k. It is subtracted in y because UI units run
    // upwards and the block's pixels downwards.
    const Vec2 topLeft{frame.rect.min.x + off.x / k, frame.rect.max.y - off.y / k};
    const Affine2& m = frame.toScreen;
    if (m.isAxisAligned() && m.a > 0 && m.d < 0 && std::fabs(axes.x - k) < 1e-3f) {
        // Upright and unstretched: whole pixels, one texel per pixel, crisp glyphs.
        Vec2 p = m.apply(topLeft);
        block_.draw(ctx, {std::round(p.x), std::round(p.y)}, c);
    } else {
        // One glyph pixel is 1/k of a UI unit, right and down from the corner.
        block_.drawMapped(ctx, m.apply(topLeft), m.applyVector({1 / k, 0}), m.applyVector({0, -1 / k}), c);
    }
    ++ctx.stats().texts;
}

}  // namespace engine
