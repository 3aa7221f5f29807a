#include "engine/ui/UITargets.h"

#include <algorithm>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIGraphic.h"
#include "engine/ui/UIMask.h"
#include "engine/ui/UIRaycaster.h"
#include "engine/ui/UIText.h"

namespace engine {
namespace {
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
            RectF r{};
            for (auto& c : o.components()) {
                if (auto* g = dynamic_cast<UIGraphic*>(c.get()); g && g->enabled() && g->raycastTarget()) {
                    RectF h = g->hitFrame(f).screenBounds();
                    if (catches) {
                        const float x1 = std::max(r.x + r.w, h.x + h.w), y1 = std::max(r.y + r.h, h.y + h.h);
                        r.x = std::min(r.x, h.x), r.y = std::min(r.y, h.y);
                        r.w = x1 - r.x, r.h = y1 - r.y;
                    } else {
                        r = h;
                    }
                    catches = true;
                }
                if (auto* b = dynamic_cast<Behaviour*>(c.get())) acts |= b->enabled();
            }
            if (catches && acts) {
                UIGraphic* hit = UIRaycaster::raycast(r.center());
                bool reachable = hit && isAtOrBelow(hit->object(), &o);
                out.push_back({{"name", o.name()}, {"rect", {r.x, r.y, r.w, r.h}}, {"reachable", reachable}});
            }
            return true;
        });
    }
    return out;
}

nlohmann::json UITargets::texts() {
    nlohmann::json out = nlohmann::json::array();
    const Vec2i screen = Application::screenSize();
    for (Canvas* canvas : Canvas::inDrawOrder()) {
        // The clip of every mask above the object being visited.
        std::vector<RectF> clips{{0, 0, static_cast<float>(screen.x), static_cast<float>(screen.y)}};
        std::vector<SceneObject*> masked;
        canvas->walk(
            [&](SceneObject& o, const UIFrame& f) {
                auto* t = o.getComponent<UIText>();
                if (t && t->enabled() && !t->text().empty() && t->drawColor().a > 0) {
                    const UIText::Rendered seen = t->renderedAt(f);
                    const RectF r = f.screenBounds();
                    if (seen.fontPixels > 0 && r.w > 0.5f && r.h > 0.5f) {
                        const RectF& c = clips.back();
                        const bool visible = r.x < c.x + c.w && r.x + r.w > c.x && r.y < c.y + c.h && r.y + r.h > c.y;
                        out.push_back({{"name", o.name()},
                                       {"text", t->text().substr(0, 60)},
                                       {"rect", {r.x, r.y, r.w, r.h}},
                                       {"fontPx", seen.fontPixels},
                                       {"fits", seen.fits},
                                       {"visible", visible}});
                    }
                }
                if (auto* m = o.getComponent<UIMask>(); m && m->enabled()) {
                    const RectF b = f.screenBounds(), &c = clips.back();
                    const float x0 = std::max(b.x, c.x), y0 = std::max(b.y, c.y);
                    const float x1 = std::min(b.x + b.w, c.x + c.w), y1 = std::min(b.y + b.h, c.y + c.h);
                    clips.push_back({x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)});
                    masked.push_back(&o);
                }
                return true;
            },
            [&](SceneObject& o) {
                if (!masked.empty() && masked.back() == &o) {
                    masked.pop_back();
                    clips.pop_back();
                }
            });
    }
    return out;
}

}  // namespace engine
