/*
 * Draws triangles into a window through one SDL_Renderer. open() drops the device before it, works
 * down a list of drivers and gives the new renderer a serial of its own, which is passed to
 * textures along with the renderer to tell one device from the next. Clearing, clipping, drawing
 * and presenting need a successful open() first and must stop at close().
 */
#include "engine/render/SdlRenderBackend.h"

#include <SDL.h>

#include <cmath>
#include <cstddef>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {
// drawGeometry hands RenderVertex arrays to SDL by a cast, without copying, so both structs must
// agree in layout; a size or offset that drifts apart stops the build here.
static_assert(sizeof(RenderVertex) == sizeof(SDL_Vertex));
static_assert(offsetof(RenderVertex, r) == offsetof(SDL_Vertex, color));
static_assert(offsetof(RenderVertex, uv) == offsetof(SDL_Vertex, tex_coord));

// Starts at 1 because close() uses 0 for "no live device".
uint64_t g_nextSerial = 1;

// Clamping comes first so that 1.2 gives 255 instead of wrapping; 0.5 becomes 127.5 and rounds to
// 128.
uint8_t byte(float v) { return static_cast<uint8_t>(std::lround(math::clamp01(v) * 255.0f)); }

// A name this SDL build lacks gives -1, which SDL_CreateRenderer would read as "choose for me", so
// open() skips it.
int driverIndex(const std::string& name) {
    for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && name == info.name) return i;
    }
    return -1;
}
}  // namespace

SdlRenderBackend::~SdlRenderBackend() { close(); }

std::vector<std::string> SdlRenderBackend::driverPreference() {
    std::vector<std::string> out;
    if (const char* pinned = SDL_GetHint(SDL_HINT_RENDER_DRIVER); pinned && *pinned) out.emplace_back(pinned);
    // A pinned driver stays first and is not listed twice: with opengles2 pinned the list is
    // opengles2, opengl.
    for (const char* n : {"opengl", "opengles2"})
        if (out.empty() || out[0] != n) out.emplace_back(n);
    return out;
}

bool SdlRenderBackend::open(SDL_Window* window, bool vsync, std::string* error) {
    close();
    // Naming a driver switches SDL's own batching off unless asked for; with
    // it, thousands of sprites cost a few draws instead of thousands.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    Uint32 flags = SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    std::string tried;
    for (const std::string& name : driverPreference()) {
        int index = driverIndex(name);
        if (index < 0) continue;
        renderer_ = SDL_CreateRenderer(window, index, flags);
        if (renderer_) break;
        tried += " " + name + " (" + SDL_GetError() + ")";
    }
    // Last resort: -1 leaves the choice to SDL, and without the accelerated flag the software
    // renderer may be taken too.
    if (!renderer_) renderer_ = SDL_CreateRenderer(window, -1, vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    if (!renderer_) {
        if (error) *error = "no renderer for the window:" + tried + " " + SDL_GetError();
        return false;
    }
    SDL_RendererInfo info;
    SDL_GetRendererInfo(renderer_, &info);
    driver_ = info.name;
    // Presenting does not hand a frame to every GL driver (the offscreen
    // driver's pbuffer): without pacing, Mesa keeps every frame's commands
    // queued (memory grew by ~0.4 MB a frame) until one frame blocks.
    pacer_.open(driver_);
    window_ = window;
    serial_ = g_nextSerial++;
    Texture::setLiveDevice(serial_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    Log::info("renderer: " + driver_ + (vsync ? " (vsync)" : "") + ", frames paced by " + pacer_.mode());
    return true;
}

void SdlRenderBackend::close() {
    if (!renderer_) return;
    // Another backend may have gone live since; its serial must stay.
    if (Texture::liveDevice() == serial_) Texture::setLiveDevice(0);
    pacer_.reset();
    SDL_DestroyRenderer(renderer_);  // frees every texture made on it
    renderer_ = nullptr;
    window_ = nullptr;
}

Vec2i SdlRenderBackend::outputSize() const {
    int w = 0, h = 0;
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {w, h};
}

void SdlRenderBackend::clear(const Color& c) {
    SDL_SetRenderDrawColor(renderer_, byte(c.r), byte(c.g), byte(c.b), byte(c.a));
    SDL_RenderClear(renderer_);
}

void SdlRenderBackend::setClip(const RectI* clip) {
    if (!clip) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    SDL_Rect r{clip->x, clip->y, clip->w, clip->h};
    SDL_RenderSetClipRect(renderer_, &r);
}

void SdlRenderBackend::prepareTexture(Texture& texture) { texture.deviceTexture(renderer_, serial_); }

void SdlRenderBackend::drawGeometry(Texture* texture, const RenderVertex* vertices, int vertexCount, const int* indices,
                                    int indexCount, bool blend) {
    SDL_Texture* tex = texture ? texture->deviceTexture(renderer_, serial_) : nullptr;
    // A null texture means plain coloured triangles, but a texture without a device copy must not
    // be drawn as one, so the draw is dropped.
    if (texture && !tex) return;
    // Only opaque textures ever change mode; SDL takes the mode per draw.
    if (tex && texture->opaque()) SDL_SetTextureBlendMode(tex, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_RenderGeometry(renderer_, tex, reinterpret_cast<const SDL_Vertex*>(vertices), vertexCount, indices, indexCount);
}

void SdlRenderBackend::present() {
    SDL_RenderPresent(renderer_);
    pacer_.framePresented();
}

bool SdlRenderBackend::readPixels(Image& out) {
    Vec2i size = outputSize();
    if (size.x <= 0 || size.y <= 0) return false;
    Image img(size.x, size.y);
    // The clip stays off afterwards, so a caller that goes on drawing must set it again.
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, img.data(), size.x * 4) != 0) {
        Log::error(std::string("cannot read the frame back: ") + SDL_GetError());
        return false;
    }
    // The window has no alpha of its own: a screenshot is opaque.
    for (int i = 0; i < size.x * size.y; ++i) img.data()[i].a = 255;
    out = std::move(img);
    return true;
}

}  // namespace engine
