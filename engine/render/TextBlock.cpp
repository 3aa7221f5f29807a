#include "engine/render/TextBlock.h"

#include <cmath>

#include "engine/render/Texture.h"

namespace engine {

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
    setAlignment(style.align);
    style_ = style;
}

void TextBlock::setFontSize(int size) {
    if (size == style_.fontSize) return;
    style_.fontSize = size;
    layoutDirty_ = true;
}

void TextBlock::setAlignment(TextAlign align) {
    // Only the lines' places across the texture depend on it.
    if (alignFactors(align).x != alignFactors(style_.align).x && layout_.lines.size() > 1) imageDirty_ = true;
    style_.align = align;
}

void TextBlock::setBestFit(bool on, int minFontSize) {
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

Texture* TextBlock::prepare() {
    layoutIfNeeded();
    if (imageDirty_) {
        imageDirty_ = false;
        Image img = TextLayout::render(layout_, style_.align);
        if (img.empty()) {
            texture_.reset();
        } else {
            if (!texture_) texture_ = std::make_unique<Texture>();
            texture_->setImage(std::move(img));
            ++renders_;
        }
    }
    return texture_.get();
}

Vec2 TextBlock::placementIn(Vec2 boxTopLeft) {
    layoutIfNeeded();
    Vec2 f = alignFactors(style_.align);
    return {boxTopLeft.x + (box_.x - layout_.width) * f.x, boxTopLeft.y + (box_.y - layout_.height) * f.y};
}

Vec2 TextBlock::measureText(std::string_view text, int fontSize, float lineSpacing) {
    TextLayoutResult r = TextLayout::layout(text, fontSize, lineSpacing, 0);
    return {static_cast<float>(r.width), static_cast<float>(r.height)};
}

}  // namespace engine
