#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <string>

#include "engine/render/FontLibrary.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/RecordingRenderBackend.h"
#include "engine/render/RenderContext.h"
#include "engine/render/TextBlock.h"
#include "engine/render/TextLayout.h"
#include "engine/render/Texture.h"
#include "engine/render/Utf8.h"

using namespace engine;

namespace {
class RenderGlyphAtlas : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(FontLibrary::open(&error)) << error;
    }
};

// What the font library itself renders for a whole line of one face.
Image wholeLine(int face, int size, const std::string& text) {
    SDL_Surface* s = TTF_RenderUTF8_Blended(FontLibrary::font(face, size), text.c_str(), {255, 255, 255, 255});
    if (!s) return {};
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    Image img(rgba->w, rgba->h);
    for (int y = 0; y < rgba->h; ++y)
        for (int x = 0; x < rgba->w; ++x)
            img.set(x, y,
                    reinterpret_cast<const Rgba*>(static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch)[x]);
    SDL_FreeSurface(rgba);
    return img;
}
}  // namespace

TEST_F(RenderGlyphAtlas, GlyphsLandWhereTheFontLibraryPutsThemInAWholeLine) {
    struct Case {
        int face, size;
        const char* text;
    };
    for (Case c : {Case{0, 16, "Level Up! アイテムを一つ選択"}, Case{0, 32, "HP 100/100 幸運"}, Case{0, 24, "jgpqy,_"},
                   Case{1, 16, "丰‼ Wolf"}, Case{1, 21, "fiji ÅÇ"}}) {
        if (c.face >= FontLibrary::faceCount()) continue;
        TextLayoutResult r = TextLayout::layout(c.text, c.size, 1.0f, 0);
        // One face for the whole line, as the library draws it.
        TextLayoutResult one = r;
        one.lines[0].runs = {{c.face, c.text, 0, r.width}};
        Image ours = TextLayout::render(one, TextAlign::UpperLeft);
        Image theirs = wholeLine(c.face, c.size, c.text);
        ASSERT_FALSE(ours.empty()) << c.text;
        // Every face sits on the primary face's baseline; the library's own
        // line starts lower when a glyph (Å) rises above the ascent.
        TTF_Font* font = FontLibrary::font(c.face, c.size);
        int rise = 0;
        for (char32_t cp : Utf8::decode(c.text)) {
            int minx, maxx, miny, maxy, advance;
            TTF_GlyphMetrics32(font, cp, &minx, &maxx, &miny, &maxy, &advance);
            rise = std::max(rise, maxy - TTF_FontAscent(font));
        }
        const int down = TTF_FontAscent(FontLibrary::font(0, c.size)) - TTF_FontAscent(font) - rise;
        int differing = 0, inked = 0;
        for (int y = 0; y < theirs.height(); ++y)
            for (int x = 0; x < theirs.width(); ++x) {
                const int oy = y + down;
                const int a = x < ours.width() && oy >= 0 && oy < ours.height() ? ours.at(x, oy).a : 0;
                inked += theirs.at(x, y).a > 0;
                differing += std::abs(a - theirs.at(x, y).a) > 8;
            }
        EXPECT_GT(inked, 20) << c.text;
        EXPECT_LE(differing, inked / 50) << c.text << " at " << c.size << " px, face " << c.face;
    }
}

TEST_F(RenderGlyphAtlas, LabelsShareOnePageAndOneDrawCall) {
    GlyphAtlas::clear();
    RecordingRenderBackend backend({1280, 720});
    RenderContext ctx(backend);
    std::vector<TextBlock> labels;
    for (int i = 0; i < 12; ++i) labels.emplace_back("Lv." + std::to_string(i) + " 武器", TextStyle{16 + 4 * (i % 3)});
    ctx.beginFrame();
    for (size_t i = 0; i < labels.size(); ++i) ctx.drawText(labels[i], {10, 30.0f * i, 300, 30});
    ctx.submit();
    EXPECT_EQ(ctx.stats().drawCalls, 1);  // three sizes, twelve labels: one page
    EXPECT_EQ(GlyphAtlas::pageCount(), 1);
    // A label that changes every frame adds no texture and, once its digits
    // are known, no glyph either.
    int glyphs = 0;
    for (int frame = 0; frame < 30; ++frame) {
        if (frame == 10) glyphs = GlyphAtlas::glyphCount();  // every digit seen
        labels[0].setText("Lv." + std::to_string(frame % 10));
        ctx.beginFrame();
        ctx.drawText(labels[0], {10, 10, 300, 30});
        ctx.submit();
    }
    EXPECT_EQ(GlyphAtlas::pageCount(), 1);
    EXPECT_EQ(GlyphAtlas::glyphCount(), glyphs);
}

TEST_F(RenderGlyphAtlas, AFullAtlasStartsAfreshAndTextsPlaceTheirGlyphsAgain) {
    GlyphAtlas::clear();
    TextBlock early("Early", TextStyle{20});
    ASSERT_TRUE(early.prepare());
    const uint64_t generation = GlyphAtlas::generation();
    // Huge glyphs at ever new sizes until the pages run out.
    const std::u32string kana = U"あいうえおかきくけこさしすせそたちつてとなにぬねの";
    for (int size = 160; GlyphAtlas::generation() == generation && size < 400; ++size)
        for (char32_t cp : kana) GlyphAtlas::glyph(0, size, cp);
    ASSERT_NE(GlyphAtlas::generation(), generation);
    EXPECT_LE(GlyphAtlas::pageCount(), GlyphAtlas::kMaxPages);
    const int renders = early.renderCount();
    ASSERT_TRUE(early.prepare());
    EXPECT_EQ(early.renderCount(), renders + 1);
    // Its glyphs now lie on the atlas's current pages.
    const Glyph* e = GlyphAtlas::glyph(0, 20, U'E');
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(early.quads().front().page, e->page);
    GlyphAtlas::clear();
}
