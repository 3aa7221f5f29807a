/*
 * Walks the canvases in draw order and reports as JSON where pressable objects and visible texts
 * lie on the screen. Both walks follow the same pattern: an object is measured against the masks
 * above it first, then its own mask is put on a Clips stack, and the walk's second callback takes
 * it off again. The stack therefore holds exactly the masks around the object being visited.
 * describe() also sends a ray to each target, so its answer depends on what lies over the target
 * at that moment.
 */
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
// Climbs from o through its parents, so a hit on a button's own label or icon still counts as a
// hit on the button. A null o gives false.
bool isAtOrBelow(const SceneObject* o, const SceneObject* top) {
    for (const Transform* t = o ? &o->transform() : nullptr; t; t = t->parent())
        if (t->object() == top) return true;
    return false;
}
}  // namespace

namespace {
// The clip of every mask above the object being visited, during a walk
// (none at the top: what a mask does not clip may well lie off the window).
struct Clips {
    // The bottom entry belongs to no mask and has no partner in masked, so leave() does not pop it
    // and now() has a value at the top of a canvas.
    std::vector<RectF> stack{{-1e9f, -1e9f, 2e9f, 2e9f}};
    std::vector<SceneObject*> masked;
    RectF screen;
    explicit Clips(Vec2i s) : screen{0, 0, static_cast<float>(s.x), static_cast<float>(s.y)} {}
    // Some of it shows: inside every mask above it and on the window.
    bool shows(const RectF& clipped) const {
        const RectF on = cut(clipped, screen);
        return on.w > 0 && on.h > 0;
    }
    const RectF& now() const { return stack.back(); }
    // Rectangles that do not meet give a size of zero, not a negative one: x 0..100 against
    // 150..200 gives x0 = 150, x1 = 100 and a width of 0. shows() relies on this.
    static RectF cut(const RectF& a, const RectF& b) {
        const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
        const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
        return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    void enter(SceneObject& o, const UIFrame& f) {
        if (auto* m = o.getComponent<UIMask>(); m && m->enabled()) {
            // Cutting with the current clip makes the top entry the overlap of all enclosing
            // masks, so nested masks can only narrow it.
            stack.push_back(cut(f.screenBounds(), now()));
            masked.push_back(&o);
        }
    }
    void leave(SceneObject& o) {
        // Called for objects without a mask too, so only the object that pushed the top entry may
        // pop it. Comparing objects, not asking the mask again, keeps both stacks in step.
        if (!masked.empty() && masked.back() == &o) {
            masked.pop_back();
            stack.pop_back();
        }
    }
};
nlohmann::json rectJson(const RectF& r) { return {r.x, r.y, r.w, r.h}; }
}  // namespace

nlohmann::json UITargets::describe() {
    nlohmann::json out = nlohmann::json::array();
    for (Canvas* canvas : Canvas::inDrawOrder()) {
        Clips clips(Application::screenSize());
        canvas->walk(
            [&](SceneObject& o, const UIFrame& f) {
                bool catches = false, acts = false;
                RectF r{};
                for (auto& c : o.components()) {
                    if (auto* g = dynamic_cast<UIGraphic*>(c.get()); g && g->enabled() && g->raycastTarget()) {
                        RectF h = g->hitFrame(f).screenBounds();
                        if (catches) {
                            // The far corner is taken before r.x and r.y move, as it needs the old
                            // ones. Spans 10..30 and 25..40 give x1 = 40, then x = 10 and a width
                            // of 30.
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
                if (catches && acts && r.w > 0.5f && r.h > 0.5f) {
                    const RectF seen = Clips::cut(r, clips.now());
                    const bool shows = clips.shows(seen);
                    // Presses the middle of the part that shows: a row at y 80 to 120 under a mask
                    // ending at 100 is pressed at 90, not on the mask's edge.
                    UIGraphic* hit = UIRaycaster::raycast(shows ? Clips::cut(seen, clips.screen).center() : r.center());
                    bool reachable = shows && hit && isAtOrBelow(hit->object(), &o);
                    out.push_back({{"name", o.name()},
                                   {"rect", rectJson(r)},
                                   {"visibleRect", rectJson(seen)},
                                   {"visible", shows},
                                   {"reachable", reachable}});
                }
                // Entered after the object's own report, so a mask clips what lies below it and
                // not itself.
                clips.enter(o, f);
                return true;
            },
            [&](SceneObject& o) { clips.leave(o); });
    }
    return out;
}

nlohmann::json UITargets::texts() {
    nlohmann::json out = nlohmann::json::array();
    for (Canvas* canvas : Canvas::inDrawOrder()) {
        Clips clips(Application::screenSize());
        canvas->walk(
            [&](SceneObject& o, const UIFrame& f) {
                auto* t = o.getComponent<UIText>();
                if (t && t->enabled() && !t->text().empty() && t->drawColor().a > 0) {
                    const UIText::Rendered seen = t->renderedAt(f);
                    const RectF r = f.screenBounds();
                    // A font size of 0 is renderedAt()'s answer for an element scaled down to
                    // almost nothing.
                    if (seen.fontPixels > 0 && r.w > 0.5f && r.h > 0.5f) {
                        const RectF v = Clips::cut(r, clips.now());
                        out.push_back({{"name", o.name()},
                                       {"text", t->text().substr(0, 60)},
                                       {"rect", rectJson(r)},
                                       {"visibleRect", rectJson(v)},
                                       {"fontPx", seen.fontPixels},
                                       {"fits", seen.fits},
                                       {"visible", clips.shows(v)}});
                    }
                }
                clips.enter(o, f);
                return true;
            },
            [&](SceneObject& o) { clips.leave(o); });
    }
    return out;
}

}  // namespace engine
