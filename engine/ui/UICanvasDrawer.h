#pragma once

namespace engine {

class Canvas;
class RenderContext;

// The UI's place in the drawing: one overlay drawer that, after the world,
// applies the list layouts and draws every canvas in order, each object's
// graphics before its children, clipped by the masks above them. The only
// part of the UI layer that talks to the renderer.
class UICanvasDrawer {
public:
    // Screen-space overlay order of the UI among other overlays (higher draws later).
    static constexpr int kOverlayOrder = 0;
    // Registers the overlay drawer (once; canvases call it when enabled).
    static void install();
    static void drawAll(RenderContext& ctx);
    static void draw(const Canvas& canvas, RenderContext& ctx);
};

}  // namespace engine
