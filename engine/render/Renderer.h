#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/render/CameraView.h"
#include "engine/render/Drawable.h"
#include "engine/render/Image.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderStats.h"
#include "engine/render/Sprite.h"

struct SDL_Window;

namespace engine {

class Camera;
class RecordingRenderBackend;
class SdlRenderBackend;

// Draws every frame (frame step 7): for each camera, lowest depth first, the
// world's drawables back to front (sorting order, then z, then creation
// order), then the instanced batches queued this frame; then the overlay
// drawers in screen pixels (the UI canvases), lowest order first. Then the
// screenshot of --screenshot at --screenshot-frame, then present.
//
// With a window it draws through SDL_Renderer (vsync only with a real
// display); without one (headless, no screenshot) through a recording
// backend that draws nothing but counts draw calls and sprites alike.
class Renderer : public EngineSystem {
public:
    // Of each frame, the time texts drawn for the first time may take (see
    // TextBlock::openFirstDrawBudget): a quarter of a 60 fps frame.
    static constexpr double kFirstTextsMs = 4.0;
    // The one renderer, created and registered with the engine on first use.
    static Renderer& instance();
    static void install() { instance(); }
    // Bakes the art (SpriteLibrary::defaultRoot(), unless that is the library
    // in place already) and opens the fonts; false with the reason when
    // either fails (the game then refuses to start).
    static bool loadAssets(std::string* error);

    int order() const override { return 1000; }
    void render() override;
    void shutdown() override;

    // Screen-space drawing after the world, lowest order first (the UI layer
    // registers its canvases here). Returns an id for removeOverlayDrawer.
    // A drawer may add or remove drawers, itself too, while it draws: that
    // takes effect once the frame's drawers have run.
    using OverlayDrawer = std::function<void(RenderContext&)>;
    int addOverlayDrawer(int order, OverlayDrawer drawer);
    void removeOverlayDrawer(int id);

    // Queues copies of a sprite for this frame's world pass, one draw call
    // (InstancedBatch::draw calls this). Positions are copied.
    void drawInstanced(const Sprite& sprite, const Vec3* positions, size_t count, Vec3 scale, const Color& color);

    // Counts the pixels filled each frame (RenderStats::filledPixels).
    void setCountFill(bool on) { context_->setCountFill(on); }
    bool isRecording() const;
    // "opengl", "opengles2", "software" or "recording".
    std::string driverName() const;
    // Counts of the last frame drawn.
    const RenderStats& lastFrame() const { return last_; }
    // Wall time of the last present: the driver's share of the frame (with a
    // software rasteriser on one processor, the fill itself).
    double lastPresentMs() const { return presentMs_; }
    // The game thread's processor time in it (a software rasteriser on the
    // game's only processor draws there; with processors to spare, others do).
    double lastPresentCpuMs() const { return presentCpuMs_; }

    // The drawables of the last frame, in the order they were drawn (all cameras).
    const std::vector<const Drawable*>& lastDrawOrder() const { return drawOrder_; }
    // Keeps the pixels of the next frame drawn (before present); a frame
    // without a window keeps nothing.
    void captureNextFrame() { captureRequested_ = true; }
    const Image& capturedFrame() const { return captured_; }
    // Writes a PNG of a picture (screenshots).
    static bool savePng(const Image& image, const std::string& path, std::string* error);
    // Frees the drawing device while its window still exists. The renderer
    // does this itself when the engine shuts down.
    void releaseDevice();

    // Engine side: drawables and cameras register while enabled and active.
    void addDrawable(Drawable* d);
    void removeDrawable(Drawable* d);
    void addCamera(Camera* c);
    void removeCamera(Camera* c);
    // Enabled cameras, lowest depth first (then creation order).
    const std::vector<Camera*>& cameras();
    size_t drawableCount() const { return drawables_.size() - holes_; }

private:
    Renderer();
    ~Renderer() override;
    void syncDevice(SDL_Window* window);
    void drawWorld(Camera& camera, Vec2i screen, bool keepOrder);
    void sortKeys();
    void compactDrawables();
    void drawBatches(const CameraView& view);
    void startRun();

    struct Overlay {
        int id;
        int order;
        OverlayDrawer drawer;
        bool removed;
    };
    void insertOverlay(Overlay o);
    void compactOverlays();
    struct PendingBatch {
        Sprite sprite;
        Vec3 scale;
        Color color;
        size_t first, count;
    };
    // Sorting order, then z (farther first), then creation, packed so that
    // plain integer comparisons order them.
    struct SortKey {
        uint64_t high;  // the order, then the z
        uint64_t low;   // the creation
        uint32_t item;
        static SortKey of(int order, float z, int64_t creation, uint32_t item);
    };

    std::unique_ptr<SdlRenderBackend> sdl_;
    std::unique_ptr<RecordingRenderBackend> recording_;
    std::unique_ptr<RenderContext> context_;
    // In the order the first camera drew them last frame (those it did not
    // draw after), so the next frame's sort finds them nearly in order;
    // removed ones leave a hole until the next frame.
    std::vector<Drawable*> drawables_;
    size_t holes_ = 0;
    std::vector<Drawable*> reordered_;
    std::vector<char> drawn_;
    std::vector<Camera*> cameras_;
    std::vector<Overlay> overlays_;
    std::vector<Overlay> pendingOverlays_;
    bool drawingOverlays_ = false;
    int nextOverlayId_ = 1;
    std::vector<PendingBatch> batches_;
    std::vector<Vec3> batchPositions_;
    std::vector<DrawItem> items_;
    std::vector<const Drawable*> itemOwners_;
    std::vector<SortKey> keys_;
    std::vector<const Drawable*> drawOrder_;
    RenderStats last_;
    double presentMs_ = 0;
    double presentCpuMs_ = 0;
    bool captureRequested_ = false;
    Image captured_;
};

}  // namespace engine
