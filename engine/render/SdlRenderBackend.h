#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/GlFramePacer.h"
#include "engine/render/RenderBackend.h"

struct SDL_Renderer;
struct SDL_Window;

namespace engine {

// Draws through SDL_Renderer: OpenGL, else OpenGL ES 2, else whatever the
// platform offers; batching on, nearest-neighbour scaling. The driver can be
// pinned with SDL_RENDER_DRIVER (screenshot tests do).
class SdlRenderBackend : public RenderBackend {
public:
    ~SdlRenderBackend() override;
    bool open(SDL_Window* window, bool vsync, std::string* error);
    void close();
    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }
    uint64_t serial() const { return serial_; }

    bool isRecording() const override { return false; }
    std::string name() const override { return driver_; }
    Vec2i outputSize() const override;
    void clear(const Color& color) override;
    void setClip(const RectI* clip) override;
    void prepareTexture(Texture& texture) override;
    void drawGeometry(Texture* texture, const RenderVertex* vertices, int vertexCount, const int* indices,
                      int indexCount, bool blend) override;
    void present() override;
    bool readPixels(Image& out) override;

    // The drivers tried, in order.
    static std::vector<std::string> driverPreference();
    // How frames are kept from queueing up in the driver (GlFramePacer::mode).
    const char* pacing() const { return pacer_.mode(); }

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    uint64_t serial_ = 0;
    std::string driver_;
    GlFramePacer pacer_;
};

}  // namespace engine
