/*
 * Keeps a text's layout and glyph quads up to date lazily. Setters only compare and mark the
 * layout or the quads as dirty; prepare() then lays out, places the glyphs and records the atlas
 * generation they belong to. The draw methods are const and use the quads as they are, so
 * prepare() has to come first and return true. One time budget, shared by all blocks, lets
 * prepare() put work off to a later frame.
 */
#include "engine/render/TextBlock.h"

#include <chrono>
#include <cmath>

#include "engine/render/GlyphAtlas.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {
struct FirstDrawBudget {
    bool open = false;
    double budgetMs = 0, spentMs = 0;
    int heldBack = 0;
};
FirstDrawBudget& budget() {
    static FirstDrawBudget b;
    return b;
}
}  // namespace

// Opening also clears the time spent and the held-back count. Closing leaves both, so the count
// can still be read after the pass.
void TextBlock::openFirstDrawBudget(double milliseconds) { budget() = {true, milliseconds, 0, 0}; }
void TextBlock::closeFirstDrawBudget() { budget().open = false; }
int TextBlock::heldBackCount() { return budget().heldBack; }
bool TextBlock::firstDrawBudgetLeft() { return budget().open && budget().spentMs < budget().budgetMs; }

TextBlock::TextBlock() = default;
TextBlock::TextBlock(std::string_view text, const TextStyle& style) : text_(text), style_(style) {}
TextBlock::~TextBlock() = default;
TextBlock::TextBlock(TextBlock&&) noexcept = default;
TextBlock& TextBlock::operator=(TextBlock&&) noexcept = default;

void TextBlock::setText(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    layoutDirty_ = true;
}

void TextBlock::setStyle(const TextStyle& style) {
    // Colour and alignment never change the layout; alignment may move lines.
    TextStyle a = style_, b = style;
    a.color = b.color = Color::white();
    a.align = b.align = TextAlign::UpperLeft;
    if (!(a == b)) layoutDirty_ = true;
    // Must run before style_ is replaced: it compares the new alignment with the old one still in
    // style_.
    setAlignment(style.align);
    style_ = style;
}

void TextBlock::setFontSize(int size) {
    if (size == style_.fontSize) return;
    style_.fontSize = size;
    layoutDirty_ = true;
}

// A lone line is as wide as the layout, so its shift inside the text is 0 for any alignment. The
// vertical factor matters only in placementIn.
void TextBlock::setAlignment(TextAlign align) {
    // Only the lines' places across the texture depend on it.
    if (alignFactors(align).x != alignFactors(style_.align).x && layout_.lines.size() > 1) imageDirty_ = true;
    style_.align = align;
}

void TextBlock::setBestFit(bool on, int minFontSize) {
    // A new minimum counts as a change even with best fit off; layoutIfNeeded then finds the same
    // glyphs and keeps the quads.
    if (on == style_.bestFit && minFontSize == style_.minFontSize) return;
    style_.bestFit = on;
    style_.minFontSize = minFontSize;
    layoutDirty_ = true;
}

void TextBlock::setWrap(bool wrap) {
    if (wrap == style_.wrap) return;
    style_.wrap = wrap;
    layoutDirty_ = true;
}

void TextBlock::setBox(Vec2 size) {
    if (size == box_) return;
    // The box matters to the glyphs only when they are fitted or wrapped into it.
    if (style_.bestFit || style_.wrap) layoutDirty_ = true;
    box_ = size;
}

void TextBlock::layoutIfNeeded() {
    if (!layoutDirty_) return;
    TextLayoutResult next = TextLayout::fit(text_, style_, box_);
    layoutDirty_ = false;
    // A change that lays out the same lines at the same size draws the same glyphs.
    bool same = next.fontSize == layout_.fontSize && next.width == layout_.width && next.height == layout_.height &&
                next.lines.size() == layout_.lines.size();
    // Line counts, then run counts, are compared first, so the indexing stays in range. Line
    // spacing shows up through the height: it changes that of two lines, but not that of one,
    // whose quads stay valid.
    for (size_t i = 0; same && i < next.lines.size(); ++i) {
        const auto& a = next.lines[i].runs;
        const auto& b = layout_.lines[i].runs;
        same = a.size() == b.size();
        for (size_t k = 0; same && k < a.size(); ++k) same = a[k].text == b[k].text && a[k].face == b[k].face;
    }
    if (!same) {
        layout_ = std::move(next);
        imageDirty_ = true;
    }
}

Vec2 TextBlock::measure() {
    layoutIfNeeded();
    return {static_cast<float>(layout_.width), static_cast<float>(layout_.height)};
}

int TextBlock::fittedFontSize() {
    layoutIfNeeded();
    return layout_.fontSize;
}

int TextBlock::lineCount() {
    layoutIfNeeded();
    return static_cast<int>(layout_.lines.size());
}

bool TextBlock::fits() {
    layoutIfNeeded();
    return layout_.fits;
}

bool TextBlock::prepare() {
    FirstDrawBudget& b = budget();
    const bool atlasMoved = atlasGeneration_ != GlyphAtlas::generation();
    const bool work = layoutDirty_ || imageDirty_ || atlasMoved;
    // A text on screen whose glyphs changed may keep its old ones a frame
    // (a language switch re-renders every label at once), unless the atlas
    // let their page go.
    const bool counted = b.open && work && !(drawn_ && atlasMoved);
    // Checked before the work, not during it, so one text can overrun: with 3.9 of 4 ms spent, a 2
    // ms text still runs and the next one waits. The dirty flags stay set, so a held-back text
    // tries again at its next prepare().
    if (counted && b.spentMs >= b.budgetMs) {
        ++b.heldBack;
        stale_ = drawn_ && !quads_.empty();
        return stale_;
    }
    stale_ = false;
    const auto started = counted ? std::chrono::steady_clock::now() : std::chrono::steady_clock::time_point{};
    // Has to come before the test below, since a changed layout is what sets imageDirty_.
    layoutIfNeeded();
    if (imageDirty_ || atlasGeneration_ != GlyphAtlas::generation()) {
        imageDirty_ = false;
        quads_.clear();
        // Read before placing, because rendering new glyphs can itself make the atlas start
        // afresh.
        const uint64_t generation = GlyphAtlas::generation();
        if (layout_.width > 0 && layout_.height > 0) {
            TextLayout::forEachGlyph(layout_, style_.align, [this](const Glyph& g, int x, int y) {
                quads_.push_back({g.page, g.rect, {static_cast<float>(x), static_cast<float>(y)}});
            });
            ++renders_;
        }
        // The atlas started afresh on the way: the first glyphs lie on pages
        // it has let go of (kept for this frame), so they are placed again.
        atlasGeneration_ = GlyphAtlas::generation() == generation ? generation : 0;
    }
    // A drawn text placed again because the atlas moved is neither held back nor charged here.
    if (counted)
        b.spentMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    return !quads_.empty();
}

void TextBlock::draw(RenderContext& ctx, Vec2 topLeft, const Color& color) const {
    // From now on a held-back prepare() may keep showing the old quads instead of nothing.
    drawn_ = true;
    for (const TextQuad& q : quads_) {
        const float tw = static_cast<float>(q.page->width()), th = static_cast<float>(q.page->height());
        const float x0 = topLeft.x + q.at.x, y0 = topLeft.y + q.at.y;
        const float x1 = x0 + static_cast<float>(q.src.w), y1 = y0 + static_cast<float>(q.src.h);
        // Texels to 0..1 across the page: a glyph 8 wide at x = 32 on a 256 wide page spans u
        // 0.125 to 0.15625.
        const float u0 = q.src.x / tw, u1 = (q.src.x + q.src.w) / tw, v0 = q.src.y / th, v1 = (q.src.y + q.src.h) / th;
        const Vec2 corners[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
        const Vec2 uvs[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
        ctx.drawQuad(q.page, corners, uvs, color);
    }
}

void TextBlock::drawMapped(RenderContext& ctx, Vec2 origin, Vec2 alongX, Vec2 alongY, const Color& color) const {
    drawn_ = true;
    // With origin (10, 10), alongX (0, 2) and alongY (-2, 0), a quarter turn at double size, the
    // point (3, 1) lands on (8, 16).
    auto map = [&](float x, float y) { return origin + alongX * x + alongY * y; };
    for (const TextQuad& q : quads_) {
        const float tw = static_cast<float>(q.page->width()), th = static_cast<float>(q.page->height());
        const float x0 = q.at.x, y0 = q.at.y, x1 = x0 + static_cast<float>(q.src.w),
                    y1 = y0 + static_cast<float>(q.src.h);
        const float u0 = q.src.x / tw, u1 = (q.src.x + q.src.w) / tw, v0 = q.src.y / th, v1 = (q.src.y + q.src.h) / th;
        const Vec2 corners[4] = {map(x0, y0), map(x1, y0), map(x1, y1), map(x0, y1)};
        const Vec2 uvs[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
        ctx.drawQuad(q.page, corners, uvs, color);
    }
}

Vec2 TextBlock::placementIn(Vec2 boxTopLeft) {
    if (!stale_) layoutIfNeeded();  // old glyphs keep the place they were laid out for
    Vec2 f = alignFactors(style_.align);
    // The free space is shared out by the factor: 80 pixels of text in a box of 200 at 0.5 start
    // 60 in. An unbounded side counts as 0, giving -40, so the text is centred on the given point.
    // Results can fall between whole pixels.
    return {boxTopLeft.x + (box_.x - layout_.width) * f.x, boxTopLeft.y + (box_.y - layout_.height) * f.y};
}

Vec2 TextBlock::measureText(std::string_view text, int fontSize, float lineSpacing) {
    // A wrap width of 0 means lines break only at newlines, so the width is that of the longest
    // one.
    TextLayoutResult r = TextLayout::layout(text, fontSize, lineSpacing, 0);
    return {static_cast<float>(r.width), static_cast<float>(r.height)};
}

}  // namespace engine
