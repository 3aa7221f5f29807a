#pragma once

namespace engine {

// What one frame drew; the recording renderer counts the same as the real one.
struct RenderStats {
    int drawCalls = 0;         // geometry submissions (one per texture run)
    int sprites = 0;           // world sprites drawn (after culling)
    int culled = 0;            // world drawables skipped: off-screen or nothing to draw
    int texts = 0;             // texts drawn (world and screen)
    int instancedBatches = 0;  // instanced batches drawn
    int instances = 0;         // copies drawn by them
    int quads = 0;             // every quad, whatever drew it
    int cameras = 0;
    int overlays = 0;  // screen-space drawers run (the UI)
    // Pixels covered by the frame's triangles (clears not counted), and how
    // many of them were blended; counted only when asked for
    // (RenderContext::setCountFill). Over the screen's pixels: the overdraw.
    double filledPixels = 0;
    double blendedPixels = 0;
    double screenPixels = 0;
};

}  // namespace engine
