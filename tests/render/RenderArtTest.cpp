/*
 * Bakes small art sources held in strings and checks the sprites, sequences and error messages
 * that come out, then tests the atlas packer on its own. Sources go through SpriteLibrary, whose
 * static contents are replaced by a successful bake and kept by a failed one, so each test bakes
 * what it needs before looking anything up. Pixels are read back through a sprite's texture and
 * rect, which makes the checks independent of where the atlas put a picture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/AtlasPacker.h"
#include "engine/render/PixelArtParser.h"
#include "engine/render/SpriteGenerators.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/Texture.h"
#include "render/RenderGameArt.h"

using namespace engine;

namespace {
// blob_0 is 4 by 3 pixels and is the input of both blob_red and blob_big, so the pixels expected
// of those two follow from its rows. Settings before the first sprite apply to the file; those
// after a sprite line belong to that frame.
const char* kGood = R"(# two frames, a sequence, generated variants
ppu 16
color . transparent
color K #1a1026
color g #58c858ff
sprite blob_0
pivot 0.5 0
.KK.
KggK
KggK
end
sprite blob_1
ppu 8
slice 1 1 1 1
....
.KK.
KggK
end
sequence blob blob_0 blob_1
generate blob_red recolor from=blob_0 map=#58c858>#d04040 pivot=0.5,0
generate blob_big scaled from=blob_0 factor=3
generate dot circle size=5 fill=#ffffff
generate frame panel size=12 border=3
)";

// x and y count from the sprite's top left, with y growing downwards: (1, 0) in blob_0 is the
// first K of its top row.
Rgba pixel(const Sprite& s, int x, int y) { return s.texture->image().at(s.rect.x + x, s.rect.y + y); }

// Mutes the log's echo for a scope in which errors are expected. They are still recorded, so
// Log::errors() can be checked meanwhile.
struct Quiet {
    Quiet() { Log::setEcho(false); }
    ~Quiet() { Log::setEcho(true); }
};
}  // namespace

TEST(RenderArt, FramesPaletteSettingsAndGeneratorsBakeIntoSprites) {
    std::string error;
    ASSERT_TRUE(SpriteLibrary::bakeSources({{"blob.art", kGood}}, &error)) << error;
    Sprite a = SpriteLibrary::find("blob_0");
    ASSERT_TRUE(a);
    EXPECT_EQ(a.rect.w, 4);
    EXPECT_EQ(a.rect.h, 3);
    EXPECT_EQ(a.pivot, (Vec2{0.5f, 0}));
    EXPECT_EQ(a.pixelsPerUnit, 16);
    EXPECT_EQ(a.name, "blob_0");
    EXPECT_EQ(pixel(a, 0, 0), (Rgba{0, 0, 0, 0}));
    EXPECT_EQ(pixel(a, 1, 0), (Rgba{0x1a, 0x10, 0x26, 255}));
    EXPECT_EQ(pixel(a, 1, 1), (Rgba{0x58, 0xc8, 0x58, 255}));

    Sprite b = SpriteLibrary::find("blob_1");
    // The frame's own ppu 8 wins over the file's 16.
    EXPECT_EQ(b.pixelsPerUnit, 8);
    EXPECT_EQ(b.pivot, (Vec2{0.5f, 0.5f}));  // file default
    EXPECT_EQ(b.border, (Borders{1, 1, 1, 1}));

    const auto* seq = SpriteLibrary::sequence("blob");
    ASSERT_NE(seq, nullptr);
    ASSERT_EQ(seq->size(), 2u);
    EXPECT_EQ((*seq)[1], b);

    Sprite red = SpriteLibrary::find("blob_red");
    EXPECT_EQ(pixel(red, 1, 1), (Rgba{0xd0, 0x40, 0x40, 255}));
    EXPECT_EQ(pixel(red, 1, 0), (Rgba{0x1a, 0x10, 0x26, 255}));  // the outline is kept
    Sprite big = SpriteLibrary::find("blob_big");
    // Factor 3 turns 4 pixels into 12, and pixel (5, 5) comes from (5 / 3, 5 / 3) = (1, 1) in
    // whole numbers.
    EXPECT_EQ(big.rect.w, 12);
    EXPECT_EQ(pixel(big, 5, 5), pixel(a, 1, 1));
    Sprite dot = SpriteLibrary::find("dot");
    // In a circle of size 5 the centre is (2, 2), while the corner lies outside and stays clear.
    EXPECT_EQ(pixel(dot, 2, 2).a, 255);
    EXPECT_EQ(pixel(dot, 0, 0).a, 0);
    EXPECT_EQ(SpriteLibrary::find("frame").border, (Borders{3, 3, 3, 3}));  // a panel is 9-sliced
    EXPECT_FALSE(SpriteLibrary::find("nothing"));
    EXPECT_TRUE(SpriteLibrary::white());
}

TEST(RenderArt, BadSourcesFailTheBakeNamingFileAndLine) {
    Quiet quiet;
    std::string error;
    // Puts blob_0 into the library so that the loop can see it survive each failed bake.
    ASSERT_TRUE(SpriteLibrary::bakeSources({{"good.art", kGood}}, &error)) << error;
    struct Case {
        const char* what;
        const char* text;
        const char* expected;  // "file:line: ..." fragment
    };
    const std::string head = "color . transparent\ncolor K #000000\n";
    const Case cases[] = {
        {"ragged rows", "sprite a\nKK\nK\nend\n", "bad.art:5: row is 1 pixels wide"},
        {"unknown palette character", "sprite a\nKK\nKx\nend\n", "bad.art:5: 'x' (column 2) is not in the palette"},
        {"missing end", "sprite a\nKK\n", "bad.art:3: frame 'a' is missing its 'end'"},
        {"missing end before the next frame", "sprite a\nK\nsprite b\nK\nend\n",
         "bad.art:3: frame 'a' is missing its 'end'"},
        {"frame without rows", "sprite a\nend\n", "bad.art:3: frame 'a' has no rows"},
        {"sequence names a missing frame", "sprite a\nK\nend\nsequence s a b\n",
         "bad.art:6: sequence 's' names a missing frame 'b'"},
        {"generator uses a missing frame", "generate r recolor from=ghost map=#000000>#ffffff\n",
         "bad.art:3: generate r: no frame named 'ghost'"},
        {"unknown generator", "generate r sparkle size=3\n", "bad.art:3: no generator named 'sparkle'"},
        {"unknown parameter", "generate r circle size=3 colour=#ffffff\n",
         "bad.art:3: generate r: generator 'circle' has no parameter 'colour'"},
        {"bad colour", "color z #12345\n", "bad.art:3: '#12345' is not a colour"},
        {"unknown line", "sprit a\n", "bad.art:3: unknown line 'sprit a'"},
        {"setting after rows", "sprite a\nK\npivot 0 0\nend\n", "bad.art:5: 'pivot' after the rows"},
        {"duplicate frame", "sprite a\nK\nend\nsprite a\nK\nend\n",
         "bad.art:6: frame 'a' is already defined at bad.art:3"},
    };
    for (const Case& c : cases) {
        error.clear();
        // Without this, errors()[0] would still be the message of an earlier case.
        Log::clear();
        EXPECT_FALSE(SpriteLibrary::bakeSources({{"bad.art", head + c.text}}, &error)) << c.what;
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.what << ": " << error;
        ASSERT_FALSE(Log::errors().empty()) << c.what;
        EXPECT_NE(Log::errors()[0].find(c.expected), std::string::npos) << c.what << ": " << Log::errors()[0];
        // A failed bake leaves the last good library in place.
        EXPECT_TRUE(SpriteLibrary::find("blob_0")) << c.what;
    }
}

TEST(RenderArt, TheGamesArtBakesAndSpritesOfAnEarlierBakeStayValid) {
    std::string error;
    ASSERT_TRUE(SpriteLibrary::bakeSources({{"good.art", kGood}}, &error)) << error;
    // This copy is held across the next bake, which drops blob_0 from the library. Its texture
    // must still give the old pixels.
    Sprite old = SpriteLibrary::find("blob_0");
    render_testing::bakeGameArt();
    for (const char* name : {"hero_0", "slime_0", "gem", "gem_big", "orb", "grass_tile", "ui_panel", "probe_quad"})
        EXPECT_TRUE(SpriteLibrary::find(name)) << name;
    EXPECT_GT(SpriteLibrary::bakeMilliseconds(), 0);
    EXPECT_FALSE(SpriteLibrary::find("blob_0"));
    EXPECT_EQ(old.texture->image().at(old.rect.x + 1, old.rect.y + 1), (Rgba{0x58, 0xc8, 0x58, 255}));

    Quiet quiet;
    EXPECT_FALSE(SpriteLibrary::bake("/nonexistent", &error));
    EXPECT_NE(error.find("no art folder"), std::string::npos);
}

// The generator has to be registered before the bake, because the source refers to it by name. It
// reads count and color itself, while ppu is applied to the finished sprite.
TEST(RenderArt, GeneratorsRegisteredByNameServeArtSources) {
    SpriteGenerators::add("stripes", [](GeneratorInput& in) {
        int n = in.integer("count", 2);
        Rgba c = in.color("color", {255, 255, 255, 255});
        Image img(n * 2, 2);
        // Fills every other column: count 3 gives a picture 6 wide with columns 0, 2 and 4
        // coloured. Hence (2, 1) is red and (3, 1) is a clear gap.
        for (int i = 0; i < n; ++i) img.fill({i * 2, 0, 1, 2}, c);
        return img;
    });
    std::string error;
    ASSERT_TRUE(SpriteLibrary::bakeSources({{"s.art", "generate bars stripes count=3 color=#ff0000 ppu=32\n"}}, &error))
        << error;
    Sprite s = SpriteLibrary::find("bars");
    EXPECT_EQ(s.rect.w, 6);
    EXPECT_EQ(s.pixelsPerUnit, 32);
    EXPECT_EQ(pixel(s, 2, 1), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(pixel(s, 3, 1).a, 0);
    Quiet quiet;
    EXPECT_FALSE(SpriteLibrary::bakeSources({{"s.art", "generate bars stripes count=many\n"}}, &error));
    EXPECT_NE(error.find("s.art:1: generate bars: count=many is not a whole number"), std::string::npos) << error;
}

TEST(RenderArt, AtlasPackingKeepsPicturesApartWithExtrudedEdges) {
    std::vector<Image> images;
    // Widths run from 4 to 16 and heights from 3 to 9. Red is i, which stays below 256, so each
    // picture has its own colour and one found in another's place is noticed.
    for (int i = 0; i < 200; ++i) images.emplace_back(4 + i % 13, 3 + i % 7, Rgba{uint8_t(i), 10, 20, 255});
    images.emplace_back(1500, 40, Rgba{1, 2, 3, 255});  // wider than a normal page
    // Pointers are taken once all the images are in, since a growing vector may move its elements.
    // placed[i] belongs to ptrs[i] and so to images[i].
    std::vector<const Image*> ptrs;
    for (auto& im : images) ptrs.push_back(&im);
    std::vector<Image> pages;
    std::vector<AtlasPacker::Placement> placed;
    std::string error;
    ASSERT_TRUE(AtlasPacker::pack(ptrs, pages, placed, &error)) << error;
    for (size_t i = 0; i < placed.size(); ++i) {
        const auto& p = placed[i];
        ASSERT_GE(p.page, 0);
        const Image& page = pages[p.page];
        // The extra 1 leaves room for the margin on the right and bottom edges.
        ASSERT_LE(p.rect.x + p.rect.w + 1, page.width());
        ASSERT_LE(p.rect.y + p.rect.h + 1, page.height());
        EXPECT_EQ(page.at(p.rect.x, p.rect.y), images[i].at(0, 0));
        // The margin repeats the edge, so sampling just outside gives the same colour.
        EXPECT_EQ(page.at(p.rect.x - 1, p.rect.y - 1), images[i].at(0, 0));
        for (size_t j = 0; j < i; ++j) {
            const auto& q = placed[j];
            if (q.page != p.page) continue;
            // Each picture has a margin of one pixel, so two neighbours need two pixels between
            // them on at least one axis. A picture at x 1 with width 4 ends at 4; the margins take
            // 5 and 6, and the next may start at 7.
            bool apart = p.rect.x + p.rect.w + 2 <= q.rect.x || q.rect.x + q.rect.w + 2 <= p.rect.x ||
                         p.rect.y + p.rect.h + 2 <= q.rect.y || q.rect.y + q.rect.h + 2 <= p.rect.y;
            ASSERT_TRUE(apart) << i << " and " << j;
        }
    }
    // The 1500 wide picture was added last, so placed.back() is its placement.
    EXPECT_GE(pages[placed.back().page].width(), 2048);

    // A picture too large for a page must fail the call, with its size in the message.
    Image huge(5000, 4);
    EXPECT_FALSE(AtlasPacker::pack({&huge}, pages, placed, &error));
    EXPECT_NE(error.find("5000x4"), std::string::npos);
}
