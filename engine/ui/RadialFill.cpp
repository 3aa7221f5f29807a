#include "engine/ui/RadialFill.h"

#include <cmath>

namespace engine {
namespace {
Vec2 originDirection(RadialFill::Origin o) {
    switch (o) {
    case RadialFill::Origin::Bottom: return {0, -1};
    case RadialFill::Origin::Right: return {1, 0};
    case RadialFill::Origin::Top: return {0, 1};
    case RadialFill::Origin::Left: return {-1, 0};
    }
    return {0, 1};
}

// Where a ray from the centre at `degrees` past the origin meets the rim of
// the square [-1, 1]^2, mapped to 0..1.
Vec2 rim(Vec2 origin, float degrees, bool clockwise) {
    Vec2 d = math::rotate(origin, clockwise ? -degrees : degrees);
    float m = std::max(std::fabs(d.x), std::fabs(d.y));
    d = d / m;
    return {(d.x + 1) * 0.5f, (d.y + 1) * 0.5f};
}
}  // namespace

void RadialFill::outline(float fillAmount, Origin origin, bool clockwise, std::vector<Vec2>& out) {
    out.clear();
    float amount = math::clamp01(fillAmount);
    if (!(amount > 0)) return;  // also catches NaN
    const float sweep = amount * 360.0f;
    const Vec2 o = originDirection(origin);
    out.push_back({0.5f, 0.5f});
    out.push_back(rim(o, 0, clockwise));
    // The rim turns a corner every 90 degrees, 45 degrees after each edge middle.
    for (float corner = 45; corner < sweep; corner += 90) {
        Vec2 c = rim(o, corner, clockwise);
        // Corners land exactly on 0 or 1; rounding keeps the outline watertight.
        out.push_back({std::round(c.x), std::round(c.y)});
    }
    out.push_back(rim(o, sweep, clockwise));
}

}  // namespace engine
