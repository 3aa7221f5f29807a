#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/TextLayout.h"
#include "engine/render/TextStyle.h"

namespace engine {

class Texture;

// A text with its style and box, rendered to a texture when first drawn and
// again only when something that changes its glyphs changes (text, size,
// best fit, wrapping, spacing, the box when fitting or wrapping, the
// alignment of several lines). Setting the same values again, or changing the
// colour, costs nothing: the colour tints the white glyphs as they are drawn.
// Sizes are screen pixels; the UI layer and world texts scale before setting.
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
    // The glyphs (null for an empty text or without fonts).
    Texture* prepare();
    // Where the texture's top-left corner goes in a box at boxTopLeft.
    Vec2 placementIn(Vec2 boxTopLeft);
    // How many times the glyphs were rendered (tests).
    int renderCount() const { return renders_; }

    // One-off measuring without a block: size in pixels of text at fontSize.
    static Vec2 measureText(std::string_view text, int fontSize, float lineSpacing = 1.0f);

private:
    void layoutIfNeeded();
    std::string text_;
    TextStyle style_;
    Vec2 box_;
    TextLayoutResult layout_;
    std::unique_ptr<Texture> texture_;
    bool layoutDirty_ = true;
    bool imageDirty_ = true;
    int renders_ = 0;
};

}  // namespace engine
