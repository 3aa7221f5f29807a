/*
 * Paints a square ground tile in one of four themes, steered by a size, a theme name and a seed.
 * ground() checks the input, base() fills every pixel with a two-tone floor, and one theme painter
 * then scatters decorations over it through the wrapping put(). The painters draw their positions
 * from a single Hash handed along by reference, so adding, removing or reordering a draw changes
 * everything painted after it.
 */
#include "Art/GroundTileGenerator.h"

#include <cmath>
#include <cstdint>

#include "Art/PixelPaint.h"
#include "engine/render/SpriteGenerators.h"

namespace Quillbrook::Mirelight {
namespace {
using engine::Image;
using engine::Rgba;
using PixelPaint::cellHash;
using PixelPaint::Hash;
using PixelPaint::valueNoise;

// Writes with wrap-around, so decorations crossing an edge continue on the
// opposite side and the tile repeats without seams.
void put(Image& img, int x, int y, Rgba c) {
    int w = img.width(), h = img.height();
    // The remainder of a negative number is negative in C++, hence the added width: with w = 640,
    // x = -3 gives 637 and x = 645 gives 5.
    img.set(((x % w) + w) % w, ((y % h) + h) % h, c);
}

// Covers 2r + 1 pixels across, and a radius of 0 is a single pixel. Outlined shapes come from a
// larger dark disc with a smaller one painted over it.
void disc(Image& img, int cx, int cy, int r, Rgba c) {
    for (int y = -r; y <= r; ++y)
        for (int x = -r; x <= r; ++x)
            if (x * x + y * y <= r * r) put(img, cx + x, cy + y, c);
}

void rect(Image& img, int x0, int y0, int w, int h, Rgba c) {
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) put(img, x0 + x, y0 + y, c);
}

// Two-tone ground with soft blotches: periodic value noise (so the tile still
// repeats without seams) picks the shade, with a dithered band between the two
// and specks for grain.
void base(Image& img, uint32_t seed, Rgba a, Rgba b, Rgba speck, float density) {
    const int cell = 64;
    // A 640 pixel tile has a period of 10 cells. The finer layer uses cells of half the size and
    // twice the period, so both layers span the same 640 pixels.
    int period = img.width() / cell;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            // The weights add up to 1, so the mix keeps the range of a single layer and the
            // thresholds below stay meaningful.
            float n = 0.65f * valueNoise(seed, x / float(cell), y / float(cell), period) +
                      0.35f * valueNoise(seed + 101, x / float(cell / 2), y / float(cell / 2), period * 2);
            uint32_t hp = cellHash(seed + 17, x, y);
            // Near the threshold a checker dither blends the shades, as pixel art does.
            bool alt = n > 0.56f || (n > 0.52f && ((x + y) & 1));
            img.set(x, y, alt ? b : a);
            // Sixteen bits of the pixel's own hash act as a chance: a density of 0.05 gives a
            // limit of 3276.8, which about one value in twenty falls under.
            if ((hp >> 8 & 0xFFFF) < density * 65536.0f) img.set(x, y, speck);
        }
}

void plateau(Image& img, Hash& rnd) {
    const Rgba dark{26, 16, 38, 255}, stem{138, 72, 168, 255}, tip{214, 132, 232, 255}, leaf{96, 170, 84, 255};
    const Rgba petal{255, 226, 120, 255}, stone{120, 128, 136, 255}, stoneHi{168, 176, 182, 255};
    for (int i = 0; i < 90; ++i) {  // grass tufts
        int x = rnd.range(img.width()), y = rnd.range(img.height());
        put(img, x, y, leaf);
        put(img, x - 1, y - 1, leaf);
        put(img, x + 1, y - 2, leaf);
    }
    for (int i = 0; i < 14; ++i) {  // little tentacle sprouts curling up from the grass
        int x = rnd.range(img.width()), y = rnd.range(img.height());
        int h = 6 + rnd.range(6);
        for (int k = 0; k < h; ++k) {
            // Sways the stem by up to two pixels: the offset is 0 at k = 0, 2 at k = 2, -1 at k =
            // 5 and -2 at k = 7.
            int dx = static_cast<int>(std::lround(2.0 * std::sin(k * 0.7)));
            put(img, x + dx - 1, y - k, dark);
            put(img, x + dx + 2, y - k, dark);
            put(img, x + dx, y - k, stem);
            put(img, x + dx + 1, y - k, stem);
        }
        disc(img, x + 1, y - h, 2, tip);
    }
    for (int i = 0; i < 24; ++i) {  // flowers
        int x = rnd.range(img.width()), y = rnd.range(img.height());
        put(img, x, y - 1, petal);
        put(img, x - 1, y, petal);
        put(img, x + 1, y, petal);
        put(img, x, y + 1, petal);
        put(img, x, y, Rgba{255, 120, 90, 255});
    }
    for (int i = 0; i < 8; ++i) {  // stones
        int x = rnd.range(img.width()), y = rnd.range(img.height());
        // The dark disc must come first, as only its outermost ring stays visible as the outline.
        disc(img, x, y, 4, dark);
        disc(img, x, y, 3, stone);
        put(img, x - 1, y - 1, stoneHi);
        put(img, x, y - 2, stoneHi);
    }
}

void graveyard(Image& img, Hash& rnd) {
    const Rgba dark{20, 18, 30, 255}, grave{118, 122, 140, 255}, graveHi{164, 168, 186, 255}, dirt{70, 58, 52, 255};
    const Rgba moss{62, 96, 70, 255}, bone{226, 220, 200, 255};
    for (int i = 0; i < 10; ++i) {  // dirt patches in front of graves
        int x = rnd.range(img.width()), y = rnd.range(img.height());
        // The dirt starts at row y + 2, right below the headstone, whose last row is y + 1, so
        // neither covers the other.
        rect(img, x - 6, y + 2, 12, 7, dirt);
        // headstone: rounded top, outline, a cross or a crack
        rect(img, x - 6, y - 12, 12, 14, dark);
        // One pixel narrower on the left, right and top, but it reaches the same last row, so the
        // outline is open where the stone meets the dirt.
        rect(img, x - 5, y - 11, 10, 13, grave);
        // Eight pixels wide over a body of twelve, which rounds the top. The highlight then takes
        // over the lower of its two rows, so it has to follow.
        rect(img, x - 4, y - 13, 8, 2, dark);
        rect(img, x - 4, y - 12, 8, 1, graveHi);
        rect(img, x - 4, y - 10, 2, 9, graveHi);
        // Neither branch draws another random number, so the choice of cross or crack does not
        // shift the graves after it.
        if (rnd.range(2)) {
            rect(img, x - 1, y - 9, 2, 7, dark);
            rect(img, x - 3, y - 7, 6, 2, dark);
        } else {
            put(img, x + 1, y - 8, dark);
            put(img, x + 2, y - 7, dark);
            put(img, x + 1, y - 6, dark);
        }
        put(img, x - 5, y + 1, moss);
        put(img, x + 4, y, moss);
    }
    for (int i = 0; i < 6; ++i) {  // scattered bones
        int x = rnd.range(img.width()), y = rnd.range(img.height());
        rect(img, x - 3, y, 7, 1, bone);
        put(img, x - 4, y - 1, bone);
        put(img, x - 4, y + 1, bone);
        put(img, x + 4, y - 1, bone);
        put(img, x + 4, y + 1, bone);
    }
    for (int i = 0; i < 70; ++i) {  // dead grass
        int x = rnd.range(img.width()), y = rnd.range(img.height());
        put(img, x, y, moss);
        put(img, x + 1, y - 1, moss);
    }
}

void machine(Image& img, Hash& rnd) {
    const Rgba seam{34, 38, 48, 255}, rivet{150, 160, 176, 255}, hazardA{240, 190, 40, 255}, hazardB{30, 30, 36, 255};
    const Rgba pipe{180, 96, 48, 255}, pipeHi{232, 150, 90, 255}, light{120, 230, 255, 255};
    const int plate = 80;
    // Seams lie on the left and top edges of plates only. The right edge of the last plate is
    // closed by the first column of the next tile.
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (x % plate == 0 || y % plate == 0) img.set(x, y, seam);
    for (int py = 0; py < img.height(); py += plate)
        for (int px = 0; px < img.width(); px += plate) {
            // Bit 0 of c picks left or right and bit 1 top or bottom, which puts the rivets at 5
            // or 75 within the plate of 80.
            for (int c = 0; c < 4; ++c) put(img, px + (c & 1 ? plate - 5 : 5), py + (c & 2 ? plate - 5 : 5), rivet);
        }
    for (int i = 0; i < 3; ++i) {  // hazard stripes along a plate edge
        // Dividing before the draw and multiplying after it snaps the stripes to a plate's corner:
        // a draw of 3 starts at pixel 240.
        int px = rnd.range(img.width() / plate) * plate, py = rnd.range(img.height() / plate) * plate;
        // The sum x + y makes the bands diagonal, four pixels each. A dark and a yellow band take
        // 8 pixels, which divides 80, so stripes on neighbouring plates line up.
        for (int x = 0; x < plate; ++x)
            for (int y = 0; y < 8; ++y) put(img, px + x, py + 4 + y, ((x + y) / 4) % 2 ? hazardA : hazardB);
    }
    for (int i = 0; i < 2; ++i) {  // a pipe running across
        int y = rnd.range(img.height());
        // Runs over the full width at a constant height, so the pipe meets itself when the tile
        // repeats.
        for (int x = 0; x < img.width(); ++x) {
            put(img, x, y - 3, seam);
            put(img, x, y - 2, pipeHi);
            put(img, x, y - 1, pipe);
            put(img, x, y, pipe);
            put(img, x, y + 1, seam);
            if (x % 60 == 0) rect(img, x - 2, y - 4, 5, 7, seam);
        }
    }
    for (int i = 0; i < 10; ++i) {  // floor lights
        int x = rnd.range(img.width()), y = rnd.range(img.height());
        rect(img, x - 2, y - 1, 5, 3, seam);
        rect(img, x - 1, y, 3, 1, light);
    }
}

void cellLab(Image& img, Hash& rnd) {
    // Muted, so the floor's cells and puddles never pass for the pink cells
    // and the cyan blobs that walk on it.
    const Rgba vein{120, 34, 76, 255}, cellRim{60, 14, 40, 255}, cellIn{132, 52, 92, 255}, nucleus{84, 30, 100, 255};
    const Rgba goo{36, 96, 100, 255}, gooHi{70, 140, 140, 255};
    for (int i = 0; i < 16; ++i) {  // veins wandering across the floor
        int x = rnd.range(img.width()), y = rnd.range(img.height());
        int len = 40 + rnd.range(60);
        for (int k = 0; k < len; ++k) {
            put(img, x, y, vein);
            // Together with the fixed step to the right below, draws of 0, 1 and 2 move the vein
            // by 0, 1 and 2 pixels, so it wanders without turning back.
            x += rnd.range(3) - 1;
            y += rnd.range(3) == 0 ? 1 : 0;
            x += 1;
        }
    }
    for (int i = 0; i < 18; ++i) {  // cells
        int x = rnd.range(img.width()), y = rnd.range(img.height());
        int r = 4 + rnd.range(5);
        disc(img, x, y, r + 1, cellRim);
        disc(img, x, y, r, cellIn);
        // Grows with the cell but never vanishes: a radius of 4 gives a nucleus of 2, and 8 gives
        // 3. The offset puts it up and to the right of the centre.
        disc(img, x + 1, y - 1, r / 3 + 1, nucleus);
    }
    for (int i = 0; i < 6; ++i) {  // glowing puddles
        int x = rnd.range(img.width()), y = rnd.range(img.height());
        disc(img, x, y, 7, goo);
        // Overlaps the first disc off centre, which gives the puddle an uneven outline.
        disc(img, x + 5, y + 2, 5, goo);
        put(img, x - 2, y - 3, gooHi);
        put(img, x - 1, y - 3, gooHi);
    }
}

Image ground(engine::GeneratorInput& in) {
    int size = in.integer("size", 640);
    std::string theme = in.text("theme", "plateau");
    uint32_t seed = static_cast<uint32_t>(in.integer("seed", 1));
    // Checked before the picture is created; a bad size reports the failure and returns an empty
    // image.
    if (size < 64 || size > 1024) {
        in.fail("size must be 64 .. 1024");
        return {};
    }
    Image img(size, size);
    // Unsigned arithmetic wraps around, which spreads neighbouring seeds far apart: 1 gives
    // 2654435762 and 2 gives 1013904227. The added 1 keeps seed 0 from starting at 0.
    Hash rnd{seed * 2654435761u + 1};
    // Deep, dark grounds: the creatures, gems, chests and characters on them
    // are bright, so each stands out by three to one or more at a glance.
    if (theme == "plateau") {
        // base() sets every pixel, so it has to run before the painter or it would wipe out the
        // decorations.
        base(img, seed, {28, 54, 34, 255}, {33, 62, 39, 255}, {22, 44, 28, 255}, 0.05f);
        plateau(img, rnd);
    } else if (theme == "graveyard") {
        base(img, seed, {36, 46, 48, 255}, {42, 53, 54, 255}, {28, 36, 40, 255}, 0.06f);
        graveyard(img, rnd);
    } else if (theme == "machine") {
        base(img, seed, {38, 44, 56, 255}, {44, 50, 62, 255}, {30, 35, 46, 255}, 0.03f);
        machine(img, rnd);
    } else if (theme == "cells") {
        base(img, seed, {80, 22, 48, 255}, {92, 28, 56, 255}, {64, 16, 40, 255}, 0.05f);
        cellLab(img, rnd);
    } else {
        in.fail("theme must be plateau, graveyard, machine or cells");
        return {};
    }
    return img;
}
}  // namespace

// Only hands over the function; size, theme and seed are read when it runs.
void registerGroundTileGenerator() { engine::SpriteGenerators::add("ground", ground); }

}  // namespace Quillbrook::Mirelight
