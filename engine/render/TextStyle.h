#pragma once
#include "engine/core/Math.h"

namespace engine {

// Where a text sits in its box: vertical (upper, middle, lower) by
// horizontal (left, center, right). Lines align horizontally the same way.
enum class TextAlign {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// 0, 0.5 or 1 across (left to right) and down (top to bottom).
inline Vec2 alignFactors(TextAlign a) {
    int i = static_cast<int>(a);
    return {(i % 3) * 0.5f, (i / 3) * 0.5f};
}

struct TextStyle {
    int fontSize = 16;  // pixels per em (the pixel font is sharpest at multiples of 16)
    Color color = Color::white();
    TextAlign align = TextAlign::UpperLeft;
    bool bestFit = false;      // shrink until it fits the box ...
    int minFontSize = 8;       // ... but not below this
    bool wrap = false;         // break lines that are wider than the box
    float lineSpacing = 1.0f;  // times the font's line height
    bool operator==(const TextStyle&) const = default;
};

}  // namespace engine
