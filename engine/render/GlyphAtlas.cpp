#include "engine/render/GlyphAtlas.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/FontLibrary.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {
constexpr int kPad = 1;  // clear pixels between glyphs, so none bleeds into its neighbour

struct AtlasState {
    std::unordered_map<uint64_t, Glyph> glyphs;
    std::vector<std::unique_ptr<Texture>> pages;
    // Pages dropped by the last fresh start: what the frame already drew
    // from them is still to be sent to the device.
    std::vector<std::unique_ptr<Texture>> retired;
    int shelfX = 0, shelfY = 0, shelfHeight = 0;  // the shelf being filled on the last page
    uint64_t generation = 1;
};
AtlasState& as() {
    static AtlasState s;
    return s;
}

uint64_t keyOf(int face, int size, char32_t cp) {
    return (static_cast<uint64_t>(face & 0xFF) << 56) | (static_cast<uint64_t>(size & 0xFFFF) << 40) |
           static_cast<uint64_t>(cp & 0x1FFFFF);
}

// Room for w x h on a page: a shelf packer, a new page when the last is full.
bool place(int w, int h, Texture*& page, int& x, int& y) {
    auto& s = as();
    if (w + 2 * kPad > GlyphAtlas::kPageSize || h + 2 * kPad > GlyphAtlas::kPageSize) return false;
    auto newPage = [&] {
        if (static_cast<int>(s.pages.size()) >= GlyphAtlas::kMaxPages) return false;
        s.pages.push_back(std::make_unique<Texture>(Image(GlyphAtlas::kPageSize, GlyphAtlas::kPageSize)));
        s.shelfX = s.shelfY = s.shelfHeight = 0;
        return true;
    };
    if (s.pages.empty() && !newPage()) return false;
    if (s.shelfX + w + 2 * kPad > GlyphAtlas::kPageSize) {  // the next shelf
        s.shelfY += s.shelfHeight;
        s.shelfX = s.shelfHeight = 0;
    }
    if (s.shelfY + h + 2 * kPad > GlyphAtlas::kPageSize && !newPage()) return false;
    page = s.pages.back().get();
    x = s.shelfX + kPad;
    y = s.shelfY + kPad;
    s.shelfX += w + 2 * kPad;
    s.shelfHeight = std::max(s.shelfHeight, h + 2 * kPad);
    return true;
}

// Renders the glyph and finds its pixels; false when the font cannot.
bool render(TTF_Font* font, char32_t cp, Glyph& g, Image& pixels) {
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    if (TTF_GlyphMetrics32(font, static_cast<Uint32>(cp), &minx, &maxx, &miny, &maxy, &advance) != 0) return false;
    g.advance = advance;
    SDL_Surface* drawn = TTF_RenderGlyph32_Blended(font, static_cast<Uint32>(cp), SDL_Color{255, 255, 255, 255});
    if (!drawn) return true;  // nothing to show (a space): the advance is all there is
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(drawn);
    if (!rgba) return true;
    // The pen stands where a one-glyph text starts: shifted right by a
    // negative left bearing, down by a glyph that rises above the ascent.
    const int penX = std::max(0, -minx);
    const int lineTop = std::max(0, maxy - TTF_FontAscent(font));
    int x0 = rgba->w, y0 = rgba->h, x1 = -1, y1 = -1;
    auto row = [&](int y) {
        return reinterpret_cast<const Rgba*>(static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch);
    };
    for (int y = 0; y < rgba->h; ++y)
        for (int x = 0; x < rgba->w; ++x)
            if (row(y)[x].a) x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    if (x1 >= x0) {
        pixels = Image(x1 - x0 + 1, y1 - y0 + 1);
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) pixels.set(x - x0, y - y0, {255, 255, 255, row(y)[x].a});
        g.dx = x0 - penX;
        g.dy = y0 - lineTop;
    }
    SDL_FreeSurface(rgba);
    return true;
}
}  // namespace

const Glyph* GlyphAtlas::glyph(int face, int pixelSize, char32_t cp) {
    auto& s = as();
    const uint64_t key = keyOf(face, pixelSize, cp);
    if (auto it = s.glyphs.find(key); it != s.glyphs.end()) return &it->second;
    TTF_Font* font = FontLibrary::font(face, pixelSize);
    if (!font) return nullptr;
    Glyph g;
    Image pixels;
    if (!render(font, cp, g, pixels)) return nullptr;
    if (!pixels.empty()) {
        int x = 0, y = 0;
        Texture* page = nullptr;
        if (!place(pixels.width(), pixels.height(), page, x, y)) {
            // Full: start afresh (texts place their glyphs again), unless
            // the glyph would not fit even an empty page.
            if (pixels.width() + 2 * kPad > kPageSize || pixels.height() + 2 * kPad > kPageSize) return nullptr;
            clear();  // keeps the full pages alive for the frame being built
            if (!place(pixels.width(), pixels.height(), page, x, y)) return nullptr;
        }
        page->pixels().blit(pixels, {0, 0, pixels.width(), pixels.height()}, x, y);
        page->markChanged({x, y, pixels.width(), pixels.height()});
        g.page = page;
        g.rect = {x, y, pixels.width(), pixels.height()};
    }
    return &as().glyphs.emplace(key, g).first->second;
}

uint64_t GlyphAtlas::generation() { return as().generation; }
int GlyphAtlas::pageCount() { return static_cast<int>(as().pages.size()); }
int GlyphAtlas::glyphCount() { return static_cast<int>(as().glyphs.size()); }

void GlyphAtlas::release() {
    clear();
    as().retired.clear();
}

void GlyphAtlas::clear() {
    auto& s = as();
    s.glyphs.clear();
    s.retired = std::move(s.pages);
    s.pages.clear();
    s.shelfX = s.shelfY = s.shelfHeight = 0;
    ++s.generation;
}

}  // namespace engine
