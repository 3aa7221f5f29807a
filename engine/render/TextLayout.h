#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Image.h"
#include "engine/render/TextStyle.h"

namespace engine {

struct Glyph;

// A stretch of one line drawn with one font face.
struct TextRun {
    int face = 0;
    std::string text;  // UTF-8
    int x = 0;         // from the line's left edge, pixels
    int width = 0;
};

struct TextLine {
    std::vector<TextRun> runs;
    int width = 0;
};

// A text broken into lines at one font size.
struct TextLayoutResult {
    std::vector<TextLine> lines;
    int width = 0, height = 0;
    int lineHeight = 0;
    int fontSize = 0;
    bool fits = true;  // false when best fit reached the minimum size and still overflows
};

// Line breaking, measuring, best fit and glyph rendering on the FontLibrary's
// faces. Lines break at "\n" and, with wrapping, before a word (or any CJK
// character) that would cross the box's width.
class TextLayout {
public:
    // wrapWidth 0: lines break only at "\n".
    static TextLayoutResult layout(std::string_view text, int fontSize, float lineSpacing, int wrapWidth);
    // The style's size, or with best fit the largest size from there down to
    // the minimum at which the text fits the box (a box side of 0 is unbounded).
    static TextLayoutResult fit(std::string_view text, const TextStyle& style, Vec2 box);
    // Every glyph with pixels from the atlas, with the top-left corner it
    // takes in the text's box (pixels, y down), lines placed across by the
    // alignment.
    static void forEachGlyph(const TextLayoutResult& layout, TextAlign align,
                             const std::function<void(const Glyph&, int x, int y)>& fn);
    // White glyphs on transparent pixels, as drawn (pictures and tests).
    static Image render(const TextLayoutResult& layout, TextAlign align);
};

}  // namespace engine
