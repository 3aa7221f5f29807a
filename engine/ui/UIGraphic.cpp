/*
 * Finds a graphic's rect transform and widens its hit rectangle to the minimum size, leaving the
 * drawn frame untouched.
 */
#include "engine/ui/UIGraphic.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* UIGraphic::rectTransform() const { return object()->getComponent<RectTransform>(); }

UIFrame UIGraphic::hitFrame(const UIFrame& frame) const {
    if (minHitSize_.x <= 0 && minHitSize_.y <= 0) return frame;
    const Vec2 axes = frame.toScreen.axisScale();
    // An axis squashed to almost nothing would make the division below blow up, so the frame is
    // returned as it is.
    if (axes.x < 1e-6f || axes.y < 1e-6f) return frame;
    // Canvas units to the element's own units, through every scale above it.
    const RectTransform* rt = rectTransform();
    const Canvas* canvas = rt ? rt->canvas() : nullptr;
    const float k = canvas ? canvas->scaleFactor() : 1.0f;
    // With a minimum of 44, a canvas factor of 2 and an axis scale of 1, the element needs 44 * 2
    // / 1 = 88 of its own units.
    const Vec2 want{minHitSize_.x * k / axes.x, minHitSize_.y * k / axes.y};
    UIFrame out = frame;
    const Vec2 c = frame.rect.center();
    const Vec2 half{std::max(frame.rect.width(), want.x) * 0.5f, std::max(frame.rect.height(), want.y) * 0.5f};
    out.rect = {c - half, c + half};
    return out;
}

}  // namespace engine
