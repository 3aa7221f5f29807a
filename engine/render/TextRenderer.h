#pragma once
#include <string_view>

#include "engine/render/Drawable.h"
#include "engine/render/TextBlock.h"

namespace engine {

// A text in the world (name labels, floating captions), sorted with the
// sprites. Its font size is in art pixels (pixelsPerUnit of them make one
// world unit, like a sprite's), its box in world units with the pivot on the
// transform's position. The glyphs are rendered at the screen's resolution,
// so they stay sharp at any camera size; again only when the text, its style
// or the zoom change. Turns with the transform; scale is ignored.
class TextRenderer : public Drawable {
public:
    TextRenderer() = default;
    explicit TextRenderer(std::string_view text, const TextStyle& style = {}) : block_(text, style) { style_ = style; }
    // The text and its settings; the clone renders its own glyphs.
    TextRenderer(const TextRenderer& o)
        : Drawable(o),
          block_(o.block_.text(), o.block_.style()),
          style_(o.style_),
          boxSize_(o.boxSize_),
          pivot_(o.pivot_),
          pixelsPerUnit_(o.pixelsPerUnit_) {}
    std::unique_ptr<Component> clone() const override { return cloneOf(*this); }

    void setText(std::string_view text) { block_.setText(text); }
    const std::string& text() const { return block_.text(); }
    void setStyle(const TextStyle& style) { style_ = style; }
    const TextStyle& style() const { return style_; }
    void setColor(const Color& c) { style_.color = c; }
    // World units; 0 sides are unbounded (the box then hugs the text).
    void setBoxSize(Vec2 size) { boxSize_ = size; }
    Vec2 boxSize() const { return boxSize_; }
    void setPivot(Vec2 pivot) { pivot_ = pivot; }
    void setPixelsPerUnit(float ppu) { pixelsPerUnit_ = ppu > 0 ? ppu : 16.0f; }
    TextBlock& block() { return block_; }

    bool prepareDraw(const CameraView& view, DrawItem& item) override;
    bool isText() const override { return true; }

private:
    TextBlock block_;
    TextStyle style_;
    Vec2 boxSize_;
    Vec2 pivot_{0.5f, 0.5f};
    float pixelsPerUnit_ = 16.0f;
};

}  // namespace engine
