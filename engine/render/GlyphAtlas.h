#pragma once
#include <cstdint>

#include "engine/render/Rect.h"

namespace engine {

class Texture;

// One glyph of a face at a pixel size, as it lies on an atlas page.
struct Glyph {
    Texture* page = nullptr;  // null for a glyph without pixels (a space)
    RectI rect;               // on the page
    int dx = 0, dy = 0;       // its top-left from the pen position and the line's top
    int advance = 0;          // pen movement to the next glyph
};

// The glyphs every text is drawn with: white coverage on shared texture
// pages (1024 x 1024), each glyph rendered once on first use per face and
// size and then drawn as a quad from its page. Texts of any size batch with
// each other instead of owning a texture each. When the pages fill up (a run
// that zoomed through many sizes) the atlas starts afresh; texts notice by
// its generation and place their glyphs again.
class GlyphAtlas {
public:
    static constexpr int kPageSize = 1024;
    static constexpr int kMaxPages = 4;

    // Null without fonts; the pointer stays valid until the generation changes.
    static const Glyph* glyph(int face, int pixelSize, char32_t codepoint);
    // Changes whenever glyphs were dropped.
    static uint64_t generation();
    static int pageCount();
    static int glyphCount();
    // Starts afresh: every glyph is rendered again on its next use.
    static void clear();
    // Frees every page too (the fonts closed).
    static void release();
};

}  // namespace engine
