// The baked art kept in a file: read back while its inputs stay the same,
// baked anew when a source, the code's version or the file itself changed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/render/SpriteLibrary.h"
#include "engine/render/Texture.h"
#include "support/HeadlessEngine.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {
// The dot is two by two with K at its top left, the pixel dotPixel() reads. Calling this again
// overwrites the file, so a new colour is the sole difference between two versions of the source.
void writeArt(const fs::path& root, const std::string& colour) {
    fs::create_directories(root / "art");
    std::ofstream(root / "art" / "a.art") << "color K #" << colour
                                          << "\ncolor . transparent\nsprite dot\npivot 0.5 0\nK.\n.K\nend\n"
                                             "generate disc circle size=6 fill=#ffffff\nsequence pair dot disc\n";
}
// Offsets by the sprite's rect, since a picture need not start at its texture's corner. Colour
// 102030 gives r = 0x10.
Rgba dotPixel() {
    Sprite s = SpriteLibrary::get("dot");
    return s.texture->image().at(s.rect.x, s.rect.y);
}
}  // namespace

TEST(RenderArtCache, ReadBackWhileNothingChangedAndBakedAnewOtherwise) {
    testing_support::TempDir dir;
    const fs::path root = fs::path(dir.str()) / "assets";
    const std::string file = dir.str() + "/art-cache.bin";
    writeArt(root, "102030");
    std::string error;
    SpriteLibrary::setCache(file, "code 1");
    ASSERT_TRUE(SpriteLibrary::bake(root.string(), &error)) << error;
    EXPECT_FALSE(SpriteLibrary::lastBakeFromCache());
    ASSERT_TRUE(fs::exists(file));
    const Sprite first = SpriteLibrary::get("dot");

    // Folder, version and file are unchanged here. The checks that follow cover rect, pivot,
    // pixels, sequence and generated disc, so a cache that lost one of these kinds of data would
    // show.
    ASSERT_TRUE(SpriteLibrary::bake(root.string(), &error)) << error;
    EXPECT_TRUE(SpriteLibrary::lastBakeFromCache());
    const Sprite again = SpriteLibrary::get("dot");
    EXPECT_EQ(again.rect, first.rect);
    EXPECT_EQ(again.pivot.y, 0.0f);
    EXPECT_EQ(dotPixel().r, 0x10);
    ASSERT_NE(SpriteLibrary::sequence("pair"), nullptr);
    EXPECT_EQ(SpriteLibrary::sequence("pair")->size(), 2u);
    EXPECT_EQ(SpriteLibrary::get("disc").rect.w, 6);

    // Changes add up, but each is followed by a bake that stores a good file again, so a case's
    // miss comes from its own change.
    struct Case {
        const char* what;
        std::function<void()> change;
    } cases[] = {
        {"a source changed", [&] { writeArt(root, "405060"); }},
        {"the code changed", [&] { SpriteLibrary::setCache(file, "code 2"); }},
        {"the file was cut short", [&] { fs::resize_file(file, fs::file_size(file) / 2); }},
        {"a byte of the file was damaged",
         [&] {
             // Opened for reading too, because writing alone would empty the file. The length
             // stays the same, unlike in the case before.
             std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
             f.seekp(static_cast<std::streamoff>(fs::file_size(file) / 2));
             f.put('\x5a');
         }},
    };
    for (const auto& c : cases) {
        c.change();
        ASSERT_TRUE(SpriteLibrary::bake(root.string(), &error)) << c.what << ": " << error;
        EXPECT_FALSE(SpriteLibrary::lastBakeFromCache()) << c.what;
        ASSERT_TRUE(SpriteLibrary::bake(root.string(), &error)) << c.what << ": " << error;
        EXPECT_TRUE(SpriteLibrary::lastBakeFromCache()) << c.what << ": the new bake is kept";
    }
    EXPECT_EQ(dotPixel().r, 0x40) << "the changed source's colour";
    // The library's cache setting is static and would otherwise still name a file in this test's
    // temporary folder.
    SpriteLibrary::setCache("", "");
}
