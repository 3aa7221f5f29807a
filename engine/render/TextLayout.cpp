#include "engine/render/TextLayout.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/render/FontLibrary.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/Texture.h"
#include "engine/render/Utf8.h"

namespace engine {
namespace {

bool isSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }
// Scripts written without spaces: a line may break before any of their characters.
bool breaksAnywhere(char32_t c) { return c >= 0x2E80 && c < 0xFFF0; }

// One line from code points: runs of the same face, measured by the glyphs'
// advances, which is how they are drawn.
TextLine buildLine(std::u32string_view chars, int size) {
    TextLine line;
    std::string text;
    int face = -1, width = 0;
    auto closeRun = [&] {
        if (face < 0 || text.empty()) return;
        line.runs.push_back({face, text, line.width, width});
        line.width += width;
        text.clear();
        width = 0;
    };
    for (char32_t c : chars) {
        if (c < 0x20 && c != U'\t') continue;
        if (c == U'\t') c = U' ';
        int f = FontLibrary::faceFor(c);
        if (f != face) {
            closeRun();
            face = f;
        }
        Utf8::append(text, c);
        width += FontLibrary::advance(face, size, c);
    }
    closeRun();
    return line;
}

int widthOf(std::u32string_view chars, int size) { return buildLine(chars, size).width; }

std::u32string_view trimEnd(std::u32string_view s) {
    while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
    return s;
}

// Greedy wrapping of one paragraph into lines no wider than maxWidth.
void wrapParagraph(std::u32string_view para, int size, int maxWidth, std::vector<TextLine>& out) {
    // Units that stay together: a word with its trailing spaces, or one CJK character.
    std::vector<std::u32string_view> units;
    size_t i = 0;
    while (i < para.size()) {
        size_t j = i;
        if (breaksAnywhere(para[j])) {
            ++j;
        } else {
            while (j < para.size() && !isSpace(para[j]) && !breaksAnywhere(para[j])) ++j;
        }
        while (j < para.size() && isSpace(para[j])) ++j;
        if (j == i) ++j;
        units.push_back(para.substr(i, j - i));
        i = j;
    }
    size_t start = 0, len = 0;  // current line as a slice of para
    auto emit = [&](size_t s, size_t l) { out.push_back(buildLine(trimEnd(para.substr(s, l)), size)); };
    size_t pos = 0;
    for (auto u : units) {
        size_t uStart = pos;
        pos += u.size();
        if (len == 0) {
            start = uStart;
        } else if (widthOf(trimEnd(para.substr(start, len + u.size())), size) > maxWidth) {
            emit(start, len);
            start = uStart;
            len = 0;
        }
        // A unit wider than the line on its own is cut between characters.
        if (len == 0 && widthOf(trimEnd(u), size) > maxWidth && u.size() > 1) {
            size_t k = 0;
            while (k < u.size()) {
                size_t n = 1;
                while (k + n < u.size() && widthOf(trimEnd(u.substr(k, n + 1)), size) <= maxWidth) ++n;
                if (k + n < u.size()) emit(uStart + k, n);
                else start = uStart + k, len = n;
                k += n;
            }
            continue;
        }
        len += u.size();
    }
    if (len > 0 || units.empty()) emit(start, len);
}

}  // namespace

TextLayoutResult TextLayout::layout(std::string_view text, int fontSize, float lineSpacing, int wrapWidth) {
    TextLayoutResult r;
    r.fontSize = std::max(1, fontSize);
    TTF_Font* primary = FontLibrary::font(0, r.fontSize);
    if (!primary) return r;
    r.lineHeight = std::max(1, static_cast<int>(std::lround(TTF_FontLineSkip(primary) * lineSpacing)));
    std::u32string all = Utf8::decode(text);
    std::u32string_view rest = all;
    for (;;) {
        size_t nl = rest.find(U'\n');
        std::u32string_view para = rest.substr(0, nl);
        if (!para.empty() && para.back() == U'\r') para.remove_suffix(1);
        if (wrapWidth > 0) wrapParagraph(para, r.fontSize, wrapWidth, r.lines);
        else r.lines.push_back(buildLine(para, r.fontSize));
        if (nl == std::u32string_view::npos) break;
        rest = rest.substr(nl + 1);
    }
    for (auto& l : r.lines) r.width = std::max(r.width, l.width);
    int n = static_cast<int>(r.lines.size());
    r.height = n == 0 ? 0 : (n - 1) * r.lineHeight + TTF_FontHeight(primary);
    return r;
}

TextLayoutResult TextLayout::fit(std::string_view text, const TextStyle& style, Vec2 box) {
    const int wrap = style.wrap && box.x > 0 ? static_cast<int>(box.x) : 0;
    auto fits = [&](const TextLayoutResult& r) {
        return (box.x <= 0 || r.width <= box.x + 0.5f) && (box.y <= 0 || r.height <= box.y + 0.5f);
    };
    TextLayoutResult r = layout(text, style.fontSize, style.lineSpacing, wrap);
    if (!style.bestFit || fits(r)) return r;
    const int minSize = std::max(1, std::min(style.minFontSize, style.fontSize));
    // The largest size that fits. Every size tried costs the glyph metrics of
    // a new size (a screen of best-fit labels once spent a frame and more on
    // them), so the search starts from a guess: a line's width grows with the
    // size, a wrapped text's height with its square. The guess and the size
    // above it settle most texts; a guess too large is halved down from.
    const auto scaled = [&](float limit, float actual, bool square) {
        if (limit <= 0 || actual <= limit + 0.5f || actual <= 0) return r.fontSize;
        const float ratio = limit / actual;
        return static_cast<int>(static_cast<float>(r.fontSize) * (square ? std::sqrt(ratio) : ratio));
    };
    int lo = minSize, hi = r.fontSize - 1;  // the answer lies in [lo, hi], if anywhere
    int probe = std::clamp(std::min(scaled(box.x, r.width, false), scaled(box.y, r.height, wrap > 0)), lo, hi);
    bool steppedUp = false;
    TextLayoutResult best;
    bool found = false;
    while (lo <= hi) {
        const int size = probe > 0 ? probe : lo + (hi - lo + 1) / 2;
        probe = 0;
        TextLayoutResult t = layout(text, size, style.lineSpacing, wrap);
        if (fits(t)) {
            best = std::move(t);
            found = true;
            lo = size + 1;
            if (!steppedUp && lo <= hi) probe = lo;  // the size above the guess
            steppedUp = true;
        } else {
            hi = size - 1;
        }
    }
    if (found) return best;
    // Nothing fits: the smallest size, marked so.
    if (minSize < r.fontSize) r = layout(text, minSize, style.lineSpacing, wrap);
    r.fits = false;
    return r;
}

void TextLayout::forEachGlyph(const TextLayoutResult& layout, TextAlign align,
                              const std::function<void(const Glyph&, int x, int y)>& fn) {
    TTF_Font* primary = FontLibrary::font(0, layout.fontSize);
    if (!primary) return;
    const int baseline = TTF_FontAscent(primary);
    const float across = alignFactors(align).x;
    for (size_t li = 0; li < layout.lines.size(); ++li) {
        const TextLine& line = layout.lines[li];
        const int x0 = static_cast<int>(std::lround((layout.width - line.width) * across));
        const int y0 = static_cast<int>(li) * layout.lineHeight;
        for (const TextRun& run : line.runs) {
            TTF_Font* f = FontLibrary::font(run.face, layout.fontSize);
            if (!f) continue;
            // Faces share the primary face's baseline.
            const int top = y0 + baseline - TTF_FontAscent(f);
            int pen = x0 + run.x;
            size_t i = 0;
            while (i < run.text.size()) {
                const Glyph* g = GlyphAtlas::glyph(run.face, layout.fontSize, Utf8::next(run.text, i));
                if (!g) continue;
                if (g->page) fn(*g, pen + g->dx, top + g->dy);
                pen += g->advance;
            }
        }
    }
}

Image TextLayout::render(const TextLayoutResult& layout, TextAlign align) {
    if (layout.width <= 0 || layout.height <= 0) return {};
    Image img(layout.width, layout.height);
    forEachGlyph(layout, align, [&](const Glyph& g, int gx, int gy) {
        const Image& page = g.page->image();
        for (int y = 0; y < g.rect.h; ++y)
            for (int x = 0; x < g.rect.w; ++x) {
                const int tx = gx + x, ty = gy + y;
                const uint8_t a = page.at(g.rect.x + x, g.rect.y + y).a;
                if (a == 0 || tx < 0 || ty < 0 || tx >= img.width() || ty >= img.height()) continue;
                const int mixed = a + img.at(tx, ty).a * (255 - a) / 255;
                img.set(tx, ty, {255, 255, 255, static_cast<uint8_t>(mixed)});
            }
    });
    return img;
}

}  // namespace engine
