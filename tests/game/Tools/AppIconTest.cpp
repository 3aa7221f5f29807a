#include <gtest/gtest.h>

#include <cmath>

#include "Art/AppIcon.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/Texture.h"
#include "render/RenderGameArt.h"

using Quillbrook::Mirelight::AppIcon;

namespace {
bool opaque(const engine::Image& img, int x, int y) { return img.at(x, y).a == 255; }
}  // namespace

// The installed app's icons: every kind at its size, the portrait in whole
// pixels, a maskable one with its picture inside the launcher's safe circle.
TEST(GameAppIcon, EveryKindIsDrawnFromThePortraitInWholePixels) {
    render_testing::bakeGameArt();
    const engine::Sprite bust = engine::SpriteLibrary::find(AppIcon::kSprite);
    ASSERT_TRUE(bust);
    const engine::Image& page = bust.texture->image();
    ASSERT_EQ(AppIcon::Kinds().size(), 4u);
    for (const AppIcon::Kind& kind : AppIcon::Kinds()) {
        SCOPED_TRACE(kind.file);
        engine::Image icon = AppIcon::Draw(kind);
        ASSERT_EQ(icon.width(), kind.size);
        ASSERT_EQ(icon.height(), kind.size);
        // The portrait's middle pixel, enlarged: a block of one colour.
        const int factor =
            kind.padded ? static_cast<int>(kind.size * 0.8f / std::sqrt(2.0f)) / bust.rect.w : kind.size / bust.rect.w;
        const int x0 = (kind.size - bust.rect.w * factor) / 2, y0 = (kind.size - bust.rect.h * factor) / 2;
        for (int py : {3, 8, 12})
            for (int px : {4, 8, 11}) {
                const engine::Rgba want = page.at(bust.rect.x + px, bust.rect.y + py);
                if (want.a == 0) continue;
                EXPECT_EQ(icon.at(x0 + px * factor, y0 + py * factor), want);
                EXPECT_EQ(icon.at(x0 + px * factor + factor - 1, y0 + py * factor + factor - 1), want);
            }
        if (kind.padded) {
            // Opaque everywhere, and nothing but the background outside the
            // circle of 80 % a launcher may cut the icon to.
            const float r = 0.4f * kind.size, c = kind.size / 2.0f;
            for (int y = 0; y < kind.size; y += 3)
                for (int x = 0; x < kind.size; x += 3) {
                    ASSERT_TRUE(opaque(icon, x, y)) << x << "," << y;
                    if (std::hypot(x + 0.5f - c, y + 0.5f - c) > r) {
                        ASSERT_EQ(icon.at(x, y), AppIcon::kBackground);
                    }
                }
        } else {
            EXPECT_EQ(factor * bust.rect.w, kind.size) << "an icon that fills its square exactly";
        }
    }
}
