#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/RecordingRenderBackend.h"
#include "engine/render/RenderContext.h"
#include "engine/render/TextBlock.h"
#include "engine/render/TextLayout.h"
#include "engine/render/Texture.h"

using namespace engine;

namespace {
int coverage(const Image& img, int x0, int x1) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = std::max(0, x0); x < std::min(img.width(), x1); ++x) n += img.at(x, y).a > 128;
    return n;
}

class RenderText : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(FontLibrary::open(&error)) << error;
    }
};
}  // namespace

TEST_F(RenderText, GlyphsThePixelFontLacksComeFromTheFallbackFace) {
    ASSERT_EQ(FontLibrary::faceCount(), 2);
    // 丰 and ‼ are not in the pixel font; the fallback face has them.
    TextLayoutResult r = TextLayout::layout("予備の字: 丰‼", 16, 1.0f, 0);
    ASSERT_EQ(r.lines.size(), 1u);
    const auto& runs = r.lines[0].runs;
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].face, 0);
    EXPECT_EQ(runs[0].text, "予備の字: ");
    EXPECT_EQ(runs[1].face, 1);
    EXPECT_EQ(runs[1].text, "丰‼");
    EXPECT_EQ(runs[1].x, runs[0].width);
    // And they are drawn, not left as empty space.
    Image img = TextLayout::render(r, TextAlign::UpperLeft);
    EXPECT_GT(coverage(img, runs[1].x, runs[1].x + runs[1].width), 20);
}

TEST_F(RenderText, LinesBreakAtNewlinesAndMeasure) {
    Vec2 one = TextBlock::measureText("Level Up!", 16);
    Vec2 two = TextBlock::measureText("Level Up!\nアイテムを一つ選択", 16);
    EXPECT_GT(one.x, 0);
    EXPECT_GT(two.x, one.x);  // the Japanese line is the wider one
    TextLayoutResult r = TextLayout::layout("a\n\nb", 16, 1.0f, 0);
    EXPECT_EQ(r.lines.size(), 3u);
    EXPECT_EQ(two.y, one.y + r.lineHeight);
    // Twice the size, twice the extent (the pixel font scales by whole pixels).
    Vec2 big = TextBlock::measureText("Level Up!", 32);
    EXPECT_NEAR(big.x, 2 * one.x, 2);
}

TEST_F(RenderText, WrappingBreaksBetweenWordsAndBetweenJapaneseCharacters) {
    int width = static_cast<int>(TextBlock::measureText("move speed", 16).x) + 2;
    TextLayoutResult en = TextLayout::layout("move speed weapon", 16, 1.0f, width);
    ASSERT_EQ(en.lines.size(), 2u);
    EXPECT_EQ(en.lines[0].runs[0].text, "move speed");
    EXPECT_EQ(en.lines[1].runs[0].text, "weapon");
    int jpWidth = static_cast<int>(TextBlock::measureText("武器ダメ", 16).x) + 1;
    TextLayoutResult jp = TextLayout::layout("武器ダメージボーナス", 16, 1.0f, jpWidth);
    ASSERT_EQ(jp.lines.size(), 3u);
    EXPECT_EQ(jp.lines[0].runs[0].text, "武器ダメ");
    for (const auto& l : jp.lines) EXPECT_LE(l.width, jpWidth);
}

TEST_F(RenderText, BestFitShrinksUntilTheTextFitsButNotBelowTheMinimum) {
    const std::string text = "作者twitterのブラウザページへ飛びます";
    TextStyle style{48, Color::white(), TextAlign::MiddleCenter, true, 8};
    TextLayoutResult wide = TextLayout::fit(text, style, {5000, 200});
    EXPECT_EQ(wide.fontSize, 48);  // fits already: untouched

    TextLayoutResult fitted = TextLayout::fit(text, style, {300, 40});
    EXPECT_LT(fitted.fontSize, 48);
    EXPECT_TRUE(fitted.fits);
    EXPECT_LE(fitted.width, 300);
    EXPECT_LE(fitted.height, 40);
    // The largest size that fits: one step up would not.
    TextLayoutResult up = TextLayout::layout(text, fitted.fontSize + 1, 1.0f, 0);
    EXPECT_TRUE(up.width > 300 || up.height > 40);

    // Wrapped into a box: the largest size whose lines fit its height, for
    // boxes of many shapes (the search starts from a guess).
    TextStyle wrapped = style;
    wrapped.wrap = true;
    for (Vec2 box : {Vec2{300, 40}, Vec2{300, 120}, Vec2{120, 200}, Vec2{600, 30}, Vec2{90, 90}}) {
        TextLayoutResult w = TextLayout::fit(text, wrapped, box);
        ASSERT_TRUE(w.fits) << box.x << "x" << box.y;
        EXPECT_LE(w.height, box.y + 0.5f);
        if (w.fontSize < 48) {
            TextLayoutResult above = TextLayout::layout(text, w.fontSize + 1, 1.0f, static_cast<int>(box.x));
            EXPECT_TRUE(above.width > box.x + 0.5f || above.height > box.y + 0.5f) << box.x << "x" << box.y;
        }
    }

    TextLayoutResult tiny = TextLayout::fit(text, style, {20, 4});
    EXPECT_EQ(tiny.fontSize, 8);
    EXPECT_FALSE(tiny.fits);

    style.bestFit = false;
    EXPECT_EQ(TextLayout::fit(text, style, {300, 40}).fontSize, 48);
}

TEST_F(RenderText, AlignmentPlacesTheTextInItsBoxNineWays) {
    TextBlock t("Hero");
    t.setBox({200, 100});
    Vec2 size = t.measure();
    struct Case {
        TextAlign align;
        float fx, fy;
    };
    for (Case c :
         {Case{TextAlign::UpperLeft, 0, 0}, Case{TextAlign::UpperCenter, 0.5f, 0}, Case{TextAlign::UpperRight, 1, 0},
          Case{TextAlign::MiddleLeft, 0, 0.5f}, Case{TextAlign::MiddleCenter, 0.5f, 0.5f},
          Case{TextAlign::MiddleRight, 1, 0.5f}, Case{TextAlign::LowerLeft, 0, 1},
          Case{TextAlign::LowerCenter, 0.5f, 1}, Case{TextAlign::LowerRight, 1, 1}}) {
        t.setAlignment(c.align);
        Vec2 at = t.placementIn({10, 20});
        EXPECT_FLOAT_EQ(at.x, 10 + (200 - size.x) * c.fx) << static_cast<int>(c.align);
        EXPECT_FLOAT_EQ(at.y, 20 + (100 - size.y) * c.fy) << static_cast<int>(c.align);
    }
}

TEST_F(RenderText, RendersOnlyWhenTheGlyphsChange) {
    TextBlock t;
    t.setStyle({24, Color::white(), TextAlign::UpperLeft, true, 8});
    t.setBox({400, 60});
    t.setText("取得コイン");
    ASSERT_TRUE(t.prepare());
    EXPECT_EQ(t.renderCount(), 1);
    for (int frame = 0; frame < 10; ++frame) {  // a screen that sets the same values every frame
        t.setText("取得コイン");
        t.setStyle({24, Color::white(), TextAlign::UpperLeft, true, 8});
        t.setBox({400, 60});
        t.prepare();
    }
    EXPECT_EQ(t.renderCount(), 1);
    t.setColor({1, 0, 0, 1});                 // tints as drawn
    t.setAlignment(TextAlign::MiddleCenter);  // one line: only the placement moves
    t.setBox({390, 60});                      // still fits at the same size: same glyphs
    t.prepare();
    EXPECT_EQ(t.renderCount(), 1);
    t.setText("取得コイン 300");
    t.prepare();
    EXPECT_EQ(t.renderCount(), 2);
    t.setBox({60, 60});  // now best fit must shrink it
    t.prepare();
    EXPECT_EQ(t.renderCount(), 3);
    t.setText("");
    EXPECT_FALSE(t.prepare());
}

TEST_F(RenderText, MissingFontsNameThePackagesToInstall) {
    auto primary = FontLibrary::primaryCandidates();
    auto fallback = FontLibrary::fallbackCandidates();
    Log::setEcho(false);
    FontLibrary::setCandidates({{"/nonexistent/DotGothic16-Regular.ttf", "fonts-dotgothic16"}},
                               {{"/nonexistent/VL-Gothic-Regular.ttf", "fonts-vlgothic"}});
    std::string error;
    EXPECT_FALSE(FontLibrary::open(&error));
    EXPECT_NE(error.find("fonts-dotgothic16"), std::string::npos) << error;
    EXPECT_NE(error.find("fonts-vlgothic"), std::string::npos) << error;
    // Without fonts a text simply draws nothing.
    TextBlock t("Miss");
    EXPECT_FALSE(t.prepare());

    // Only the fallback installed: it becomes the one face.
    FontLibrary::setCandidates({{"/nonexistent/DotGothic16-Regular.ttf", "fonts-dotgothic16"}}, fallback);
    EXPECT_TRUE(FontLibrary::open(&error));
    EXPECT_EQ(FontLibrary::faceCount(), 1);
    EXPECT_GT(TextBlock::measureText("幸運", 16).x, 0);
    FontLibrary::setCandidates(primary, fallback);
    Log::setEcho(true);
}

// The renderer's time for placing glyphs: once a frame has spent it, a text
// never drawn waits and a text on screen that changed keeps its old glyphs a
// frame more; without an open budget nothing waits.
TEST_F(RenderText, TextsWaitOnceTheFrameSpentItsTimeForGlyphs) {
    RecordingRenderBackend backend({1280, 720});
    RenderContext ctx(backend);
    TextBlock shown("HP 100", TextStyle{24}), fresh("Level Up!", TextStyle{24});
    ctx.beginFrame();
    ctx.drawText(shown, {0, 0, 400, 60});
    ctx.submit();

    TextBlock::openFirstDrawBudget(0.0);  // spent from the start
    EXPECT_FALSE(fresh.prepare());
    EXPECT_EQ(TextBlock::heldBackCount(), 1);
    EXPECT_EQ(fresh.renderCount(), 0);
    const std::vector<TextQuad> before = shown.quads();
    shown.setText("HP 99");
    EXPECT_TRUE(shown.prepare()) << "still drawn, with its old glyphs";
    EXPECT_EQ(shown.quads().size(), before.size());
    EXPECT_EQ(shown.renderCount(), 1);
    EXPECT_EQ(TextBlock::heldBackCount(), 2);
    TextBlock::closeFirstDrawBudget();
    EXPECT_TRUE(fresh.prepare()) << "no budget open: nothing waits";
    EXPECT_TRUE(shown.prepare());
    EXPECT_EQ(shown.renderCount(), 2) << "the new glyphs the next time";

    TextBlock::openFirstDrawBudget(1e6);
    TextBlock later("ステージクリア！", TextStyle{40});
    EXPECT_TRUE(TextBlock::firstDrawBudgetLeft());
    EXPECT_TRUE(later.prepare());
    EXPECT_EQ(TextBlock::heldBackCount(), 0);
    TextBlock::closeFirstDrawBudget();
    EXPECT_FALSE(TextBlock::firstDrawBudgetLeft());
}

TEST_F(RenderText, LineSpacingScalesTheStepBetweenLinesAndMixedTextWrapsAtWords) {
    const TextLayoutResult one = TextLayout::layout("a\nb\nc", 16, 1.0f, 0);
    const int glyphHeight = one.height - 2 * one.lineHeight;  // the last line's own height
    for (float spacing : {0.5f, 1.5f, 2.0f}) {
        TextLayoutResult r = TextLayout::layout("a\nb\nc", 16, spacing, 0);
        EXPECT_EQ(r.lineHeight, static_cast<int>(std::lround(one.lineHeight * spacing))) << spacing;
        EXPECT_EQ(r.height, 2 * r.lineHeight + glyphHeight) << spacing;
    }
    // A Latin word inside Japanese text moves whole to the next line; the
    // Japanese characters around it break anywhere.
    TextLayoutResult mixed = TextLayout::layout("最大HPとEXPボーナス", 20, 1.0f, 104);
    std::vector<std::string> lines;
    for (const auto& l : mixed.lines) {
        std::string text;
        for (const auto& run : l.runs) text += run.text;
        lines.push_back(text);
        EXPECT_LE(l.width, 104) << text;
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"最大HPと", "EXPボーナ", "ス"}));
}
