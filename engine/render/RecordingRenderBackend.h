/*
 * Stands in for a device when no window exists: it reports whatever size its owner last set,
 * ignores drawing calls, and returns false from readPixels, so the same frame code can run and
 * still learn that there is no picture.
 */
#pragma once
#include "engine/render/RenderBackend.h"

namespace engine {

// The backend of a headless run without a window: nothing is drawn.
class RecordingRenderBackend : public RenderBackend {
public:
    explicit RecordingRenderBackend(Vec2i size) : size_(size) {}
    void setSize(Vec2i size) { size_ = size; }
    bool isRecording() const override { return true; }
    std::string name() const override { return "recording"; }
    Vec2i outputSize() const override { return size_; }
    void clear(const Color&) override {}
    void setClip(const RectI*) override {}
    void prepareTexture(Texture&) override {}
    void drawGeometry(Texture*, const RenderVertex*, int, const int*, int, bool) override {}
    void present() override {}
    bool readPixels(Image&) override { return false; }

private:
    Vec2i size_;
};

}  // namespace engine
