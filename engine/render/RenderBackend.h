#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Image.h"
#include "engine/render/Rect.h"
#include "engine/render/RenderVertex.h"

namespace engine {

class Texture;

// Where batched geometry goes: the SDL renderer, or the recording backend
// of a headless run without a window (draws nothing; the counts are kept by
// the RenderContext above it, so both backends count alike).
class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual bool isRecording() const = 0;
    virtual std::string name() const = 0;
    virtual Vec2i outputSize() const = 0;
    virtual void clear(const Color& color) = 0;
    // Null: no clipping.
    virtual void setClip(const RectI* clip) = 0;
    // Makes the device copy of a texture current (before any drawing of the frame).
    virtual void prepareTexture(Texture& texture) = 0;
    // `blend` false: the pixels replace what lies below (an opaque texture
    // drawn without any translucent vertex).
    virtual void drawGeometry(Texture* texture, const RenderVertex* vertices, int vertexCount, const int* indices,
                              int indexCount, bool blend) = 0;
    virtual void present() = 0;
    // The frame drawn so far (before present); false when there are no pixels.
    virtual bool readPixels(Image& out) = 0;
};

}  // namespace engine
