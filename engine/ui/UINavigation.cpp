#include "engine/ui/UINavigation.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISelectable.h"

namespace engine {
namespace {
// A point of the on-screen rectangle, y turned up so directions read like
// the arrows: the centre pushed toward `dir` by half the size along it.
Vec2 pointOf(const UISelectable& s, Vec2 dir) {
    RectTransform* rt = s.object()->getComponent<RectTransform>();
    if (!rt) return {};
    RectF r = rt->screenRect();
    Vec2 c = r.center();
    return {c.x + dir.x * r.w * 0.5f, -c.y + dir.y * r.h * 0.5f};
}
}  // namespace

UISelectable* UINavigation::find(const UISelectable& from, Vec2 dir, const std::vector<UISelectable*>& candidates) {
    // From the edge facing the move: a wide neighbour off to the side does
    // not beat the next one in line.
    const Vec2 origin = pointOf(from, dir);
    UISelectable* best = nullptr;
    float bestScore = 0;
    for (UISelectable* c : candidates) {
        if (c == &from || !c->isUsable() || !c->navigable()) continue;
        Vec2 v = pointOf(*c, {}) - origin;
        float ahead = Vec2::dot(dir, v);
        if (ahead <= 0) continue;
        float score = ahead / v.sqrLength();
        if (score > bestScore) {
            bestScore = score;
            best = c;
        }
    }
    return best;
}

}  // namespace engine
