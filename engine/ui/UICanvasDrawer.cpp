#include "engine/ui/UICanvasDrawer.h"

#include "engine/core/SceneObject.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UIGraphic.h"
#include "engine/ui/UIMask.h"
#include "engine/ui/UIText.h"

namespace engine {

void UICanvasDrawer::install() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    Renderer::instance().addOverlayDrawer(kOverlayOrder, [](RenderContext& ctx) { drawAll(ctx); });
}

void UICanvasDrawer::drawAll(RenderContext& ctx) {
    auto canvases = Canvas::inDrawOrder();
    if (canvases.empty()) return;
    // Scripts may have added rows or moved things since the UI's pass.
    UIEventSystem::applyLayouts();
    for (Canvas* c : canvases) draw(*c, ctx);
    // What is left of the frame's time for new texts readies hidden ones.
    UIText::prepareQueued();
}

void UICanvasDrawer::draw(const Canvas& canvas, RenderContext& ctx) {
    canvas.walk(
        [&](SceneObject& o, const UIFrame& f) {
            for (auto& c : o.components())
                if (auto* g = dynamic_cast<UIGraphic*>(c.get()); g && g->enabled()) g->draw(ctx, f);
            if (auto* m = o.getComponent<UIMask>(); m && m->enabled()) ctx.pushClip(UIMask::clipRect(f));
            return true;
        },
        [&](SceneObject& o) {
            if (auto* m = o.getComponent<UIMask>(); m && m->enabled()) ctx.popClip();
        });
}

}  // namespace engine
