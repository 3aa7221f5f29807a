#include "Art/CampGroundGenerator.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Art/PixelPaint.h"
#include "Scenes/Hub/HubLayout.h"
#include "engine/render/SpriteGenerators.h"

namespace Quillbrook::Mirelight {
namespace {
using engine::Image;
using engine::Rgba;
using PixelPaint::cellHash;
using PixelPaint::Hash;
using PixelPaint::valueNoise;
namespace L = HubLayout;

constexpr Rgba kGrassA{78, 140, 72, 255}, kGrassB{90, 154, 78, 255}, kGrassSpeck{64, 120, 62, 255};
constexpr Rgba kDirtA{166, 124, 82, 255}, kDirtB{180, 138, 92, 255}, kDirtEdge{128, 96, 64, 255};
constexpr Rgba kForest{22, 52, 40, 255}, kCrownRim{14, 32, 28, 255}, kCrown{40, 92, 58, 255},
    kCrownHi{62, 122, 72, 255};
constexpr Rgba kLeaf{108, 176, 90, 255}, kPetal{255, 226, 120, 255}, kPetalPink{246, 160, 190, 255};
constexpr Rgba kStone{126, 130, 136, 255}, kStoneHi{172, 176, 180, 255}, kInk{26, 16, 38, 255};

struct Canvas {
    Image& img;
    // World units to the picture's pixels (the picture's centre is the world's origin).
    float px(float wx) const { return img.width() * 0.5f + wx * L::kPixelsPerUnit; }
    float py(float wy) const { return img.height() * 0.5f - wy * L::kPixelsPerUnit; }
    float wx(int x) const { return (x + 0.5f - img.width() * 0.5f) / L::kPixelsPerUnit; }
    float wy(int y) const { return (img.height() * 0.5f - y - 0.5f) / L::kPixelsPerUnit; }
    void disc(int cx, int cy, int r, Rgba c) {
        for (int y = -r; y <= r; ++y)
            for (int x = -r; x <= r; ++x)
                if (x * x + y * y <= r * r) img.setClipped(cx + x, cy + y, c);
    }
};

float length(float x, float y) { return std::sqrt(x * x + y * y); }

// Distance from a point to a segment, in world units.
float segment(float x, float y, float ax, float ay, float bx, float by) {
    float dx = bx - ax, dy = by - ay;
    float t = std::clamp(((x - ax) * dx + (y - ay) * dy) / std::max(dx * dx + dy * dy, 1e-6f), 0.0f, 1.0f);
    return length(x - (ax + dx * t), y - (ay + dy * t));
}

// How far a world point lies inside the paths (positive: on dirt).
float onPath(float x, float y) {
    float d = length(x - L::kFire.x, y - L::kFire.y) - L::kPlazaRadius;
    d = std::min(d, segment(x, y, L::kGateX[0], L::kGatePathY, L::kGateX[3], L::kGatePathY) - 1.0f);
    for (float gx : L::kGateX) d = std::min(d, segment(x, y, gx, L::kGatePathY, gx, L::kGateY) - 0.9f);
    d = std::min(d, segment(x, y, L::kFire.x, L::kFire.y, L::kFire.x, L::kGatePathY) - 1.0f);
    d = std::min(d, segment(x, y, L::kShop.x, L::kShop.y - 1.2f, L::kFire.x, L::kFire.y) - 0.9f);
    d = std::min(d, segment(x, y, L::kGallery.x, L::kGallery.y - 1.2f, L::kFire.x, L::kFire.y) - 0.9f);
    return -d;
}

// How far a world point lies inside the clearing, with a ragged forest edge.
float inClearing(uint32_t seed, float x, float y) {
    // Far out is forest whatever the wobble (most of the picture: skip the noise).
    constexpr float kReach = 1.2f + 1.6f;
    if (std::fabs(x) > L::kHalfWidth + kReach + 0.5f || std::fabs(y) > L::kHalfHeight + kReach + 0.5f) return -1.0f;
    // Well inside, the wobble cannot reach either.
    if (std::fabs(x) < L::kHalfWidth + 1.0f && std::fabs(y) < L::kHalfHeight + 1.0f) return 1.0f;
    float wobble = valueNoise(seed + 7, x * 0.6f, y * 0.6f, 1024) * 1.6f;
    float dx = std::fabs(x) - (L::kHalfWidth + 1.2f + wobble);
    float dy = std::fabs(y) - (L::kHalfHeight + 1.2f + wobble);
    // A rounded rectangle: negative inside.
    float outside = length(std::max(dx, 0.0f), std::max(dy, 0.0f)) + std::min(std::max(dx, dy), 0.0f);
    return -outside;
}

// A smooth field sampled every few pixels and blended between the samples:
// the shading noise changes over units, not pixels, so this looks the same
// and costs a fraction.
class CoarseField {
public:
    template <class Fn>
    CoarseField(const Canvas& c, Fn fn) : w_(c.img.width() / kStep + 2), h_(c.img.height() / kStep + 2), v_(w_ * h_) {
        for (int j = 0; j < h_; ++j)
            for (int i = 0; i < w_; ++i) v_[j * w_ + i] = fn(c.wx(i * kStep), c.wy(j * kStep));
    }
    float at(int x, int y) const {
        int i = x / kStep, j = y / kStep;
        float fx = (x % kStep) / float(kStep), fy = (y % kStep) / float(kStep);
        const float* r0 = &v_[j * w_ + i];
        const float* r1 = r0 + w_;
        float top = r0[0] + (r0[1] - r0[0]) * fx, bottom = r1[0] + (r1[1] - r1[0]) * fx;
        return top + (bottom - top) * fy;
    }

private:
    static constexpr int kStep = 4;
    int w_, h_;
    std::vector<float> v_;
};

void ground(Canvas& c, uint32_t seed) {
    Image& img = c.img;
    const CoarseField grass(c, [&](float wx, float wy) {
        return 0.65f * valueNoise(seed, wx / 4.0f, wy / 4.0f, 1024) +
               0.35f * valueNoise(seed + 101, wx / 2.0f, wy / 2.0f, 1024);
    });
    const CoarseField dirt(c, [&](float wx, float wy) { return valueNoise(seed + 11, wx * 0.8f, wy * 0.8f, 1024); });
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            float wx = c.wx(x), wy = c.wy(y);
            uint32_t hp = cellHash(seed + 17, x, y);
            if (inClearing(seed, wx, wy) < 0) {
                img.set(x, y, kForest);
                continue;
            }
            // The ragged edge of the paths: noise of ±0.25 units, only near an edge.
            float path = onPath(wx, wy);
            if (std::fabs(path) < 0.4f) path += (valueNoise(seed + 3, wx * 2.0f, wy * 2.0f, 1024) - 0.5f) * 0.5f;
            if (path > 0.12f || (path > 0 && ((x + y) & 1))) {
                bool alt = dirt.at(x, y) > 0.55f;
                img.set(x, y, alt ? kDirtB : kDirtA);
                if ((hp >> 8 & 0xFFFF) < 0.04f * 65536.0f) img.set(x, y, kDirtEdge);
                continue;
            }
            if (path > -0.12f) {  // a darker rim where the grass meets the dirt
                img.set(x, y, kDirtEdge);
                continue;
            }
            float n = grass.at(x, y);
            bool alt = n > 0.56f || (n > 0.52f && ((x + y) & 1));
            img.set(x, y, alt ? kGrassB : kGrassA);
            if ((hp >> 8 & 0xFFFF) < 0.05f * 65536.0f) img.set(x, y, kGrassSpeck);
        }
}

// Tree crowns on a jittered grid all around the clearing.
void forest(Canvas& c, uint32_t seed, Hash& rnd) {
    const int step = 22;
    for (int gy = -step; gy < c.img.height() + step; gy += step)
        for (int gx = -step; gx < c.img.width() + step; gx += step) {
            int x = gx + rnd.range(step), y = gy + rnd.range(step);
            if (inClearing(seed, c.wx(x), c.wy(y)) > -0.9f) continue;
            int r = 11 + rnd.range(6);
            c.disc(x, y + 2, r + 1, kCrownRim);
            c.disc(x, y, r, kCrown);
            c.disc(x - r / 3, y - r / 3, r / 2, kCrownHi);
        }
}

// Tufts, flowers and pebbles on the grass (never on the paths).
void details(Canvas& c, uint32_t seed, Hash& rnd) {
    auto onGrass = [&](int x, int y) {
        float wx = c.wx(x), wy = c.wy(y);
        return inClearing(seed, wx, wy) > 0.5f && onPath(wx, wy) < -0.6f;
    };
    for (int i = 0; i < 260; ++i) {
        int x = rnd.range(c.img.width()), y = rnd.range(c.img.height());
        if (!onGrass(x, y)) continue;
        c.img.setClipped(x, y, kLeaf);
        c.img.setClipped(x - 1, y - 1, kLeaf);
        c.img.setClipped(x + 1, y - 2, kLeaf);
    }
    for (int i = 0; i < 140; ++i) {
        int x = rnd.range(c.img.width()), y = rnd.range(c.img.height());
        if (!onGrass(x, y)) continue;
        Rgba petal = rnd.range(3) == 0 ? kPetalPink : kPetal;
        c.img.setClipped(x, y - 1, petal);
        c.img.setClipped(x - 1, y, petal);
        c.img.setClipped(x + 1, y, petal);
        c.img.setClipped(x, y + 1, petal);
        c.img.setClipped(x, y, Rgba{255, 120, 90, 255});
    }
    for (int i = 0; i < 40; ++i) {
        int x = rnd.range(c.img.width()), y = rnd.range(c.img.height());
        if (!onGrass(x, y)) continue;
        c.disc(x, y, 3, kInk);
        c.disc(x, y, 2, kStone);
        c.img.setClipped(x - 1, y - 1, kStoneHi);
    }
}

Image camp(engine::GeneratorInput& in) {
    uint32_t seed = static_cast<uint32_t>(in.integer("seed", 1));
    Image img(L::kGroundPixelsW, L::kGroundPixelsH);
    Canvas c{img};
    Hash rnd{seed * 2654435761u + 1};
    ground(c, seed);
    forest(c, seed, rnd);
    details(c, seed, rnd);
    return img;
}
}  // namespace

void registerCampGroundGenerator() { engine::SpriteGenerators::add("camp", camp); }

}  // namespace Quillbrook::Mirelight
