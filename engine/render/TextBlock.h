#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/TextLayout.h"
#include "engine/render/TextStyle.h"

namespace engine {

class RenderContext;
class Texture;

// One glyph of a placed text: its rectangle on an atlas page and where its
// top-left corner goes in the text's box (pixels, y down).
struct TextQuad {
    Texture* page = nullptr;
    RectI src;
    Vec2 at;
};

// A text with its style and box, laid out and placed as glyph quads from the
// glyph atlas when first drawn, and again only when something that changes
// its glyphs changes (text, size, best fit, wrapping, spacing, the box when
// fitting or wrapping, the alignment of several lines). Setting the same
// values again, or changing the colour, costs nothing: the colour tints the
// white glyphs as they are drawn. Sizes are screen pixels; the UI layer and
// world texts scale before setting.
class TextBlock {
public:
    TextBlock();
    explicit TextBlock(std::string_view text, const TextStyle& style = {});
    ~TextBlock();
    TextBlock(TextBlock&&) noexcept;
    TextBlock& operator=(TextBlock&&) noexcept;

    void setText(std::string_view text);
    const std::string& text() const { return text_; }
    void setStyle(const TextStyle& style);
    const TextStyle& style() const { return style_; }
    void setFontSize(int size);
    void setColor(const Color& color) { style_.color = color; }
    void setAlignment(TextAlign align);
    void setBestFit(bool on, int minFontSize);
    void setWrap(bool wrap);
    // The box the text is aligned, wrapped and fitted in (0 = unbounded side).
    void setBox(Vec2 size);
    Vec2 box() const { return box_; }

    // The laid-out size in pixels and the size best fit chose.
    Vec2 measure();
    int fittedFontSize();
    int lineCount();
    bool fits();
    // Places the glyphs if needed; false when there is nothing to draw (an
    // empty or blank text, or no fonts).
    bool prepare();
    const std::vector<TextQuad>& quads() const { return quads_; }
    // The placed text's size in pixels (valid after prepare).
    Vec2 size() const { return {static_cast<float>(layout_.width), static_cast<float>(layout_.height)}; }
    // Where the text's top-left corner goes in a box at boxTopLeft.
    Vec2 placementIn(Vec2 boxTopLeft);
    // Draws the prepared glyphs, one texel to one pixel, with the text's
    // top-left corner at topLeft (whole pixels keep them crisp).
    void draw(RenderContext& ctx, Vec2 topLeft, const Color& color) const;
    // Draws them mapped: a point (x, y) of the text (pixels, y down) lands on
    // origin + x * alongX + y * alongY (turned or scaled texts).
    void drawMapped(RenderContext& ctx, Vec2 origin, Vec2 alongX, Vec2 alongY, const Color& color) const;
    // How many times the glyphs were placed (tests).
    int renderCount() const { return renders_; }

    // A frame's time for placing glyphs. Laying out and rendering the glyphs
    // of a new screen (a window opening, a scene's credits, every label after
    // a language switch) can take longer than a frame; with a budget open,
    // once this frame has spent it, a text never drawn waits for a later
    // frame and a text on screen shows its old glyphs one frame more, so the
    // screen fills in over a few frames instead of stalling one. Outside an
    // open budget (the renderer opens one for its pass) nothing waits.
    static void openFirstDrawBudget(double milliseconds);
    static void closeFirstDrawBudget();
    // Texts held back since the budget was last opened.
    static int heldBackCount();
    // A budget is open and not spent yet.
    static bool firstDrawBudgetLeft();

    // One-off measuring without a block: size in pixels of text at fontSize.
    static Vec2 measureText(std::string_view text, int fontSize, float lineSpacing = 1.0f);

private:
    void layoutIfNeeded();
    std::string text_;
    TextStyle style_;
    Vec2 box_;
    TextLayoutResult layout_;
    std::vector<TextQuad> quads_;
    uint64_t atlasGeneration_ = 0;
    bool layoutDirty_ = true;
    bool imageDirty_ = true;
    mutable bool drawn_ = false;  // drawn at least once
    bool stale_ = false;          // held back: the quads are the old text's
    int renders_ = 0;
};

}  // namespace engine
