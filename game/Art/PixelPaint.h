/*
 * Supplies repeatable randomness in two forms: a sequence that advances its own state with each
 * draw, and noise computed from seed and position alone, which can be sampled in any order.
 */
#pragma once
#include <cmath>
#include <cstdint>

#include "engine/render/Image.h"

namespace Quillbrook::Mirelight::PixelPaint {

// A small deterministic random source for the art generators.
struct Hash {
    // Must start non-zero: the shifts and xors turn 0 into 0, so every draw would be 0.
    uint32_t state;
    uint32_t next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    }
    // n must be positive; results run from 0 to n - 1.
    int range(int n) { return static_cast<int>(next() % static_cast<uint32_t>(n)); }
};

inline uint32_t cellHash(uint32_t seed, int x, int y) {
    uint32_t h =
        seed * 0x9E3779B1u ^ (static_cast<uint32_t>(x) * 0x85EBCA6Bu) ^ (static_cast<uint32_t>(y) * 0xC2B2AE35u);
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    return h;
}

// Smooth value noise in 0..1 that repeats every `period` cells.
inline float valueNoise(uint32_t seed, float x, float y, int period) {
    int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    float fx = x - x0, fy = y - y0;
    auto at = [&](int cx, int cy) {
        // The second modulo wraps negative cells: with period 4, cell -1 gives -1, then 3, then 3,
        // the same corner as cell 3, so opposite edges meet.
        cx = ((cx % period) + period) % period;
        cy = ((cy % period) + period) % period;
        return (cellHash(seed, cx, cy) & 0xFFFF) / 65535.0f;
    };
    auto smooth = [](float t) { return t * t * (3 - 2 * t); };
    float sx = smooth(fx), sy = smooth(fy);
    float top = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * sx;
    float bottom = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * sx;
    return top + (bottom - top) * sy;
}

}  // namespace Quillbrook::Mirelight::PixelPaint
