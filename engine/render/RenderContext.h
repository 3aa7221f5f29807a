#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Rect.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderStats.h"
#include "engine/render/RenderVertex.h"
#include "engine/render/Sprite.h"

namespace engine {

class TextBlock;
class Texture;

// Drawing in screen pixels (origin top-left, y down), batched: quads that
// share a texture go out as one geometry submission until the texture or the
// clip changes. Nothing reaches the device while the frame is being built:
// submit() first uploads every texture that changed (texts), then sends the
// batches, so no upload ever waits for drawing already under way. World
// drawing and the UI layer's overlay drawers both draw through it; nothing
// here allocates once the buffers have grown.
class RenderContext {
public:
    explicit RenderContext(RenderBackend& backend) : backend_(&backend) {}
    void setBackend(RenderBackend& backend) { backend_ = &backend; }
    RenderBackend& backend() { return *backend_; }
    bool isRecording() const { return backend_->isRecording(); }
    Vec2i screenSize() const { return backend_->outputSize(); }

    // A sprite stretched over dst (its pivot does not matter here).
    void drawSprite(const Sprite& sprite, const RectF& dst, const Color& color = Color::white(), bool flipX = false,
                    bool flipY = false);
    // A sprite of `size` pixels whose pivot lands on `position`, turned by
    // rotation degrees counter-clockwise as seen on screen.
    void drawSprite(const Sprite& sprite, Vec2 position, Vec2 size, float rotation, const Color& color,
                    bool flipX = false, bool flipY = false);
    // A 9-slice sprite: corners keep their size (times borderScale), edges
    // stretch along, the middle stretches both ways.
    void drawSliced(const Sprite& sprite, const RectF& dst, const Color& color = Color::white(),
                    float borderScale = 1.0f);
    void drawRect(const RectF& rect, const Color& color);
    // A text inside a box, aligned by its style (renders it first if it changed).
    void drawText(TextBlock& text, const RectF& box);
    void drawTexture(Texture& texture, const RectI& src, const RectF& dst, const Color& color = Color::white());
    // A sprite mapped onto any four corners (rotated or skewed UI rectangles).
    void drawSpriteQuad(const Sprite& sprite, const Vec2 corners[4], const Color& color, bool flipX = false,
                        bool flipY = false);
    // Corners in order top-left, top-right, bottom-right, bottom-left.
    void drawQuad(Texture* texture, const Vec2 corners[4], const Vec2 uvs[4], const Color& color);
    // Free-form triangles (radial fills and other shapes of the UI).
    void drawGeometry(Texture* texture, const RenderVertex* vertices, int vertexCount, const int* indices,
                      int indexCount);

    // The texture coordinate of a point of a sprite, fx and fy 0..1 from its
    // top-left corner (for geometry such as radial fills).
    static Vec2 spriteUv(const Sprite& sprite, float fx, float fy);

    // Clipping to a screen rectangle; nested clips intersect.
    void pushClip(const RectI& rect);
    void popClip();
    const RectI* clip() const { return clips_.empty() ? nullptr : &clips_.back(); }

    // Fills the whole screen (cameras that clear).
    void clear(const Color& color);
    // Closes the current batch: what follows starts a new draw call.
    void flush();

    // Engine side: a frame is begun, built, then submitted.
    void beginFrame();
    void submit();
    RenderStats& stats() { return stats_; }
    // The same as beginFrame: forgets what was built and its counts (drawing
    // into a context without a renderer, as benchmarks do).
    void resetStats() { beginFrame(); }
    // Counts the pixels each frame fills (RenderStats::filledPixels), at
    // some cost per triangle: off unless asked for (benchmarks, reports).
    void setCountFill(bool on) { countFill_ = on; }

private:
    struct Command {
        enum class Kind { Clear, Draw, Clip } kind = Kind::Draw;
        Texture* texture = nullptr;
        Color color;
        RectI clip;
        bool clipped = false;
        bool translucent = false;  // some vertex is less than fully opaque
        int firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
    };
    void use(Texture* texture, int vertices);
    void recordClip();
    void countFill(const Command& c, const RectI& area);
    RenderBackend* backend_;
    std::vector<Command> commands_;
    bool batchOpen_ = false;
    std::vector<RenderVertex> vertices_;
    std::vector<int> indices_;
    std::vector<RectI> clips_;
    RenderStats stats_;
    bool countFill_ = false;
};

}  // namespace engine
