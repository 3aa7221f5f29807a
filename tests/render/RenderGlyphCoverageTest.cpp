#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/render/FontLibrary.h"
#include "engine/render/Utf8.h"

using namespace engine;

// Every text the game can show, as the build gathers it from the code's
// literals and the text assets (scripts/game-texts.py), against the fonts
// that draw it: the Debian fonts of the desktop build, and the cut-down
// copies the browser build packs (scripts/font-subset.py).
namespace {
struct Text {
    std::string text, at;
};

std::vector<Text> gameTexts() {
    std::ifstream in(MIRELIGHT_TEXTS_JSON);
    std::vector<Text> out;
    if (!in) return out;
    nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (j.is_discarded()) return out;
    for (const auto& t : j["texts"]) out.push_back({t.value("text", ""), t.value("at", "")});
    return out;
}

std::string hex(char32_t c) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(c));
    return buf;
}

// The texts (with where they come from) that need a glyph no open face has.
std::vector<std::string> textsLackingGlyphs(const std::vector<Text>& texts) {
    std::vector<std::string> out;
    for (const Text& t : texts) {
        std::string missing;
        for (char32_t c : FontLibrary::missingGlyphs(t.text)) missing += " " + hex(c);
        if (!missing.empty()) out.push_back(t.at + ": \"" + t.text + "\" lacks" + missing);
    }
    return out;
}

// The library with other fonts for one test, the game's own afterwards.
class OtherFonts {
public:
    OtherFonts(std::vector<FontLibrary::Candidate> primary, std::vector<FontLibrary::Candidate> fallback)
        : primary_(FontLibrary::primaryCandidates()), fallback_(FontLibrary::fallbackCandidates()) {
        FontLibrary::setCandidates(std::move(primary), std::move(fallback));
    }
    ~OtherFonts() { FontLibrary::setCandidates(primary_, fallback_); }

private:
    std::vector<FontLibrary::Candidate> primary_, fallback_;
};

std::string join(const std::vector<std::string>& lines) {
    std::string s;
    for (const auto& l : lines) s += "\n  " + l;
    return s;
}
}  // namespace

TEST(RenderGlyphs, TheGameTextsAreGatheredFromCodeAndAssets) {
    std::vector<Text> texts = gameTexts();
    ASSERT_GT(texts.size(), 500u) << MIRELIGHT_TEXTS_JSON << " is missing or nearly empty";
    // One text of each source: code (both languages), items, tips, credits, stills.
    for (const char* want : {"ステージクリア！", "STAGE CLEAR!", "◀ ▶", "Reduce flashes"}) {
        bool found = false;
        for (const Text& t : texts) found |= t.text == want;
        EXPECT_TRUE(found) << "\"" << want << "\" is not among the gathered texts";
    }
    for (const char* from : {"assets/data/items.json", "assets/data/tips.txt", "assets/data/credits.txt",
                             "assets/events/stage1.story", "game/Scripts/Options/OptionWindowScript.cpp"}) {
        bool found = false;
        for (const Text& t : texts) found |= t.at.rfind(from, 0) == 0;
        EXPECT_TRUE(found) << "no text gathered from " << from;
    }
}

TEST(RenderGlyphs, EveryGameTextHasEveryGlyphInTheDesktopFonts) {
    std::string error;
    ASSERT_TRUE(FontLibrary::open(&error)) << error;
    std::vector<Text> texts = gameTexts();
    ASSERT_FALSE(texts.empty());
    std::vector<std::string> lacking = textsLackingGlyphs(texts);
    EXPECT_TRUE(lacking.empty()) << join(lacking);
}

TEST(RenderGlyphs, EveryGameTextHasEveryGlyphInTheBrowserFonts) {
    OtherFonts browser({{MIRELIGHT_SUBSET_PRIMARY, "fonts-dotgothic16"}},
                       {{MIRELIGHT_SUBSET_FALLBACK, "fonts-vlgothic"}});
    std::string error;
    ASSERT_TRUE(FontLibrary::open(&error)) << error;
    ASSERT_EQ(FontLibrary::faceCount(), 2) << "the browser build carries both faces";
    std::vector<Text> texts = gameTexts();
    ASSERT_FALSE(texts.empty());
    std::vector<std::string> lacking = textsLackingGlyphs(texts);
    EXPECT_TRUE(lacking.empty()) << join(lacking);
    // The cut is real: a glyph no text uses is gone.
    EXPECT_FALSE(FontLibrary::hasGlyph(0, U'鬱'));
    // The fallback copy holds only what the pixel font lacks.
    EXPECT_TRUE(FontLibrary::hasGlyph(1, U'▶'));
    EXPECT_FALSE(FontLibrary::hasGlyph(1, U'あ'));
}

// Cutting a font must not change a pixel it draws: hinting and metrics stay.
TEST(RenderGlyphs, TheBrowserFontsDrawLikeTheWholeOnes) {
    // A sample of what the screens show, in both languages, at the sizes the UI uses.
    const std::string sample = "ステージクリア！ 最大HPとEXPボーナス 0123456789 +-%: Level Up! 全画面 ◀ ▶";
    if (!TTF_WasInit()) {
        ASSERT_EQ(TTF_Init(), 0);
    }
    const std::pair<const char*, const char*> pairs[] = {
        {FontLibrary::primaryCandidates().front().path.c_str(), MIRELIGHT_SUBSET_PRIMARY},
        {FontLibrary::fallbackCandidates().front().path.c_str(), MIRELIGHT_SUBSET_FALLBACK},
    };
    for (const auto& [whole, cut] : pairs) {
        for (int size : {9, 13, 16, 18, 22, 24, 32, 48}) {
            TTF_Font* a = TTF_OpenFont(whole, size);
            TTF_Font* b = TTF_OpenFont(cut, size);
            ASSERT_TRUE(a && b) << whole << " / " << cut;
            // Glyph by glyph, as the game's text layout draws them.
            size_t i = 0;
            int differing = 0;
            while (i < sample.size()) {
                const char32_t c = Utf8::next(sample, i);
                if (!TTF_GlyphIsProvided32(b, c)) continue;  // drawn by the other face
                SDL_Surface* x = TTF_RenderGlyph32_Blended(a, c, {255, 255, 255, 255});
                SDL_Surface* y = TTF_RenderGlyph32_Blended(b, c, {255, 255, 255, 255});
                ASSERT_TRUE(x && y);
                bool same = x->w == y->w && x->h == y->h;
                for (int row = 0; same && row < x->h; ++row)
                    same = std::memcmp(static_cast<char*>(x->pixels) + row * x->pitch,
                                       static_cast<char*>(y->pixels) + row * y->pitch, x->w * 4) == 0;
                differing += same ? 0 : 1;
                SDL_FreeSurface(x);
                SDL_FreeSurface(y);
            }
            EXPECT_EQ(differing, 0) << cut << " at " << size << " px draws " << differing << " glyphs differently";
            TTF_CloseFont(a);
            TTF_CloseFont(b);
        }
    }
}
