/*
 * Walks the canvases from the last drawn to the first and returns the last graphic in walk order
 * that holds the point, stopping at the first canvas with a hit.
 */
#include "engine/ui/UIRaycaster.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIGraphic.h"
#include "engine/ui/UIMask.h"

namespace engine {

UIGraphic* UIRaycaster::raycast(Vec2 p) {
    auto canvases = Canvas::inDrawOrder();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        UIGraphic* hit = nullptr;
        (*it)->walk([&](SceneObject& o, const UIFrame& f) {
            for (auto& c : o.components()) {
                auto* g = dynamic_cast<UIGraphic*>(c.get());
                if (g && g->enabled() && g->raycastTarget() && g->hitTest(f, p)) hit = g;  // later draws on top
            }
            // Checked after the object's own graphics, because a mask limits its children and not
            // the object it sits on.
            auto* mask = o.getComponent<UIMask>();
            return !(mask && mask->enabled() && !f.containsScreenPoint(p));
        });
        if (hit) return hit;
    }
    return nullptr;
}

}  // namespace engine
