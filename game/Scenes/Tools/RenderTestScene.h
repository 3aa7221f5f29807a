#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Rect.h"

namespace Quillbrook::Mirelight {

// Registers "TestRender": sprites (rotated, flipped, tinted, sorted), a field
// of 1,000 gems in one instanced batch, world and screen texts in Japanese and
// English with best fit. A test-only scene for looking at the drawing layer.
void registerRenderTestScenes();

// Places in the scene whose colour is known: world point and expected colour.
struct RenderProbe {
    std::string what;
    engine::Vec2 world;
    engine::Color expected;
};
const std::vector<RenderProbe>& renderTestProbes();
// The screen box of the Japanese caption (its panel's inside) for a screen size.
engine::RectF renderTestCaptionBox(engine::Vec2i screen);
constexpr int kRenderTestGemCount = 1000;

}  // namespace Quillbrook::Mirelight
