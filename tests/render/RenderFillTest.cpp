// What a frame fills: the pixels its triangles cover inside the screen and
// the clip, which of them blend, and opaque pictures drawn without blending.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/render/RecordingRenderBackend.h"
#include "engine/render/RenderContext.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/Texture.h"

using namespace engine;

namespace {
// Keeps the blend flag of every draw.
class BlendLog : public RecordingRenderBackend {
public:
    BlendLog() : RecordingRenderBackend({100, 50}) {}
    void drawGeometry(Texture* t, const RenderVertex*, int, const int*, int, bool blend) override {
        draws.emplace_back(t, blend);
    }
    std::vector<std::pair<Texture*, bool>> draws;
};
}  // namespace

TEST(RenderFill, CoveredPixelsAreCountedInsideTheScreenAndTheClip) {
    BlendLog out;
    RenderContext ctx(out);
    ctx.setCountFill(true);
    Texture opaque(Image(8, 8, {10, 20, 30, 255}));
    opaque.setOpaque(true);
    Texture sheet(Image(8, 8, {10, 20, 30, 255}));
    const RectI all{0, 0, 8, 8};
    ctx.beginFrame();
    ctx.drawTexture(opaque, all, {-50, -10, 200, 100}, Color::white());  // the whole screen and more: 5,000
    ctx.drawTexture(sheet, all, {90, 40, 20, 20}, Color::white());       // a corner inside: 10 x 10
    ctx.pushClip({0, 0, 10, 10});
    ctx.drawTexture(sheet, all, {5, 5, 20, 20}, Color::white());  // 5 x 5 inside the clip
    ctx.popClip();
    ctx.drawTexture(opaque, all, {0, 0, 10, 10}, {1, 1, 1, 0.5f});  // translucent: blends after all
    ctx.submit();
    const RenderStats& s = ctx.stats();
    EXPECT_DOUBLE_EQ(s.screenPixels, 5000);
    EXPECT_NEAR(s.filledPixels, 5000 + 100 + 25 + 100, 1e-3);
    EXPECT_NEAR(s.blendedPixels, 100 + 25 + 100, 1e-3);
    ASSERT_EQ(out.draws.size(), 4u);
    EXPECT_EQ(out.draws[0], std::make_pair(&opaque, false));
    EXPECT_EQ(out.draws[1], std::make_pair(&sheet, true));
    EXPECT_EQ(out.draws[3], std::make_pair(&opaque, true));

    // A rotated quad half off the screen: a triangle clipped to a trapezoid.
    ctx.beginFrame();
    const Vec2 corners[4] = {{50, -25}, {75, 0}, {50, 25}, {25, 0}};  // a diamond of 1,250, its top half off
    const Vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    ctx.drawQuad(&sheet, corners, uvs, Color::white());
    ctx.submit();
    EXPECT_NEAR(ctx.stats().filledPixels, 625, 1e-3);
}

TEST(RenderFill, LargeOpaquePicturesGetATextureOfTheirOwn) {
    // A 256-pixel square without holes, and one with a single clear pixel.
    std::string art = "color K #203040\ncolor . transparent\n";
    for (const char* name : {"solid", "holed"}) {
        art += std::string("sprite ") + name + "\n";
        for (int y = 0; y < 256; ++y) {
            std::string row(256, 'K');
            if (y == 7 && std::string(name) == "holed") row[9] = '.';
            art += row + "\n";
        }
        art += "end\n";
    }
    art += "sprite small\nKK\nKK\nend\n";
    std::string error;
    ASSERT_TRUE(SpriteLibrary::bakeSources({{"fill.art", art}}, &error)) << error;
    Sprite solid = SpriteLibrary::get("solid"), holed = SpriteLibrary::get("holed"),
           small = SpriteLibrary::get("small");
    ASSERT_TRUE(solid && holed && small);
    EXPECT_TRUE(solid.texture->opaque());
    EXPECT_EQ(solid.texture->width(), 256) << "the picture alone, no margins";
    EXPECT_EQ(solid.rect, (RectI{0, 0, 256, 256}));
    EXPECT_EQ(solid.texture->image().at(3, 3).b, 0x40);
    EXPECT_FALSE(holed.texture->opaque());
    EXPECT_FALSE(small.texture->opaque());
    EXPECT_EQ(holed.texture, small.texture) << "the rest share the atlas";
}
