/*
 * Walks the canvases in draw order and lists objects that have both an enabled raycast graphic and
 * an enabled behaviour. Each one's screen centre is then raycast to tell whether a press there
 * lands on it.
 */
#include "engine/ui/UITargets.h"

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIGraphic.h"
#include "engine/ui/UIRaycaster.h"

namespace engine {
namespace {
// Climbs from o through its parents, o itself included; a null o gives false.
bool isAtOrBelow(const SceneObject* o, const SceneObject* top) {
    for (const Transform* t = o ? &o->transform() : nullptr; t; t = t->parent())
        if (t->object() == top) return true;
    return false;
}
}  // namespace

nlohmann::json UITargets::describe() {
    nlohmann::json out = nlohmann::json::array();
    for (Canvas* canvas : Canvas::inDrawOrder()) {
        canvas->walk([&](SceneObject& o, const UIFrame& f) {
            bool catches = false, acts = false;
            for (auto& c : o.components()) {
                if (auto* g = dynamic_cast<UIGraphic*>(c.get())) catches |= g->enabled() && g->raycastTarget();
                if (auto* b = dynamic_cast<Behaviour*>(c.get())) acts |= b->enabled();
            }
            if (catches && acts) {
                RectF r = f.screenBounds();
                UIGraphic* hit = UIRaycaster::raycast(r.center());
                // A hit on a descendant counts too, so a label drawn over a button's centre does
                // not make the button unreachable.
                bool reachable = hit && isAtOrBelow(hit->object(), &o);
                out.push_back({{"name", o.name()}, {"rect", {r.x, r.y, r.w, r.h}}, {"reachable", reachable}});
            }
            return true;
        });
    }
    return out;
}

}  // namespace engine
