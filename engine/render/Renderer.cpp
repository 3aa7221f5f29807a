#include "engine/render/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <ctime>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Report.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/StartReset.h"
#include "engine/core/Time.h"
#include "engine/platform/Backend.h"
#include "engine/platform/PngWriter.h"
#include "engine/render/Camera.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/RecordingRenderBackend.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/TextBlock.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {
// Processor time of the calling thread so far (0 where the system cannot tell).
double threadCpuMs() {
#ifdef CLOCK_THREAD_CPUTIME_ID
    timespec t{};
    if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t) == 0)
        return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
#endif
    return 0;
}
}  // namespace

Renderer& Renderer::instance() {
    // Never destroyed: drawables may unregister during static teardown.
    static Renderer* r = new Renderer();
    return *r;
}

Renderer::Renderer() {
    // The context needs a backend from the start; this size only holds until render() sets the
    // current one.
    recording_ = std::make_unique<RecordingRenderBackend>(Vec2i{1280, 720});
    context_ = std::make_unique<RenderContext>(*recording_);
    // Clearing a vector keeps its capacity, so a frame of up to 4096 drawables and one camera does
    // not grow these lists.
    drawables_.reserve(4096);
    items_.reserve(4096);
    itemOwners_.reserve(4096);
    keys_.reserve(4096);
    drawOrder_.reserve(4096);
    Engine::addSystem(this);
    // What the last run drew or asked for is not the next run's.
    StartReset::add("renderer", [this] {
        last_ = {};
        drawOrder_.clear();
        batches_.clear();
        batchPositions_.clear();
        captureRequested_ = false;
        captured_ = Image{};
    });
}

// The engine calls this before it closes the window: the last moment the
// device can be freed with its window still there.
void Renderer::shutdown() {
    releaseDevice();
    // Fonts are opened again by the next start; closing them here also keeps
    // the leak checker quiet about the font library's caches.
    FontLibrary::close();
}

Renderer::~Renderer() = default;

bool Renderer::loadAssets(std::string* error) {
    // Baked once per process; again only when something else was baked since.
    const std::string root = SpriteLibrary::defaultRoot();
    // A failed bake returns before the fonts are opened.
    if (!SpriteLibrary::isBakedFrom(root) && !SpriteLibrary::bake(root, error)) return false;
    return FontLibrary::open(error);
}

// With sdl_ empty the recording backend takes over, and the next render() that finds a window
// opens a new device. A second call does nothing.
void Renderer::releaseDevice() {
    if (sdl_) sdl_->close();
    sdl_.reset();
}

// Runs every frame and returns at once while the device's window is unchanged. When opening fails,
// sdl_ stays empty, so this frame goes to the recording backend and the next one tries again.
void Renderer::syncDevice(SDL_Window* window) {
    if (sdl_ && sdl_->window() == window) return;
    if (sdl_) {
        // The window changed under us without a shutdown: the old device cannot
        // be freed safely any more, so it is let go.
        Texture::setLiveDevice(0);
        (void)sdl_.release();
    }
    if (!window) return;
    auto backend = std::make_unique<SdlRenderBackend>();
    std::string error;
    bool vsync = Engine::backend() && !Engine::backend()->isHeadless();
    if (!backend->open(window, vsync, &error)) {
        Log::error(error);
        return;
    }
    sdl_ = std::move(backend);
    // Atlas pages go up now, so the first frames do not stall on them.
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < SpriteLibrary::pageCount(); ++i)
        if (Texture* t = SpriteLibrary::page(i)) t->deviceTexture(sdl_->renderer(), sdl_->serial());
    Report::section("timings")["atlasUploadMs"] =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void Renderer::startRun() {
    Report::section("timings")["atlasBakeMs"] = SpriteLibrary::bakeMilliseconds();
    Report::setProvider("render", [] {
        Renderer& r = Renderer::instance();
        const RenderStats& s = r.lastFrame();
        return nlohmann::json{{"driver", r.driverName()}, {"drawCalls", s.drawCalls},
                              {"sprites", s.sprites},     {"culled", s.culled},
                              {"texts", s.texts},         {"instancedBatches", s.instancedBatches},
                              {"instances", s.instances}, {"cameras", s.cameras}};
    });
}

bool Renderer::isRecording() const { return !sdl_; }
std::string Renderer::driverName() const { return sdl_ ? sdl_->name() : recording_->name(); }

// Ids count up and are not reused, so an old id cannot remove a newer drawer. The id works at
// once, even while its drawer is still pending.
int Renderer::addOverlayDrawer(int order, OverlayDrawer drawer) {
    int id = nextOverlayId_++;
    Overlay o{id, order, std::move(drawer), false};
    // A drawer may add or remove drawers while it draws: that takes effect
    // after the frame's drawers have run.
    if (drawingOverlays_) pendingOverlays_.push_back(std::move(o));
    else insertOverlay(std::move(o));
    return id;
}

void Renderer::insertOverlay(Overlay o) {
    // upper_bound places a new drawer after those of equal order, so equals run in the order they
    // were inserted: with orders 0, 10, 10, another 10 goes to index 3 and a 5 to index 1.
    auto at = std::upper_bound(overlays_.begin(), overlays_.end(), o.order,
                               [](int ord, const Overlay& x) { return ord < x.order; });
    overlays_.insert(at, std::move(o));
}

// Marking instead of erasing keeps a drawer's function alive while it removes itself, and keeps
// the indices of render()'s loop valid. A marked drawer not yet reached this frame is skipped; a
// pending one has not started, so it is erased directly.
void Renderer::removeOverlayDrawer(int id) {
    for (Overlay& o : overlays_)
        if (o.id == id) o.removed = true;
    pendingOverlays_.erase(std::remove_if(pendingOverlays_.begin(), pendingOverlays_.end(),
                                          [id](const Overlay& o) { return o.id == id; }),
                           pendingOverlays_.end());
    if (!drawingOverlays_) compactOverlays();
}

void Renderer::compactOverlays() {
    overlays_.erase(std::remove_if(overlays_.begin(), overlays_.end(), [](const Overlay& o) { return o.removed; }),
                    overlays_.end());
    for (Overlay& o : pendingOverlays_) insertOverlay(std::move(o));
    pendingOverlays_.clear();
}

void Renderer::drawInstanced(const Sprite& sprite, const Vec3* positions, size_t count, Vec3 scale,
                             const Color& color) {
    if (!sprite || count == 0) return;
    // The batch holds an index range, not a pointer, because batchPositions_ may reallocate as it
    // grows. Its start is the size before the append below: after a batch of 30, the next one has
    // first = 30.
    batches_.push_back({sprite, scale, color, batchPositions_.size(), count});
    batchPositions_.insert(batchPositions_.end(), positions, positions + count);
}

// slot_ is the drawable's index in drawables_, or -1 while it is not registered. That makes a
// repeated add or remove a no-op and spares removal a search.
void Renderer::addDrawable(Drawable* d) {
    if (d->slot_ >= 0) return;
    d->slot_ = static_cast<int>(drawables_.size());
    drawables_.push_back(d);
}

void Renderer::removeDrawable(Drawable* d) {
    if (d->slot_ < 0) return;
    // A hole keeps the others in their order; filled in at the next frame.
    drawables_[d->slot_] = nullptr;
    ++holes_;
    d->slot_ = -1;
}

void Renderer::compactDrawables() {
    if (holes_ == 0) return;
    size_t n = 0;
    for (Drawable* d : drawables_)
        if (d) {
            d->slot_ = static_cast<int>(n);
            drawables_[n++] = d;
        }
    drawables_.resize(n);
    holes_ = 0;
}

Renderer::SortKey Renderer::SortKey::of(int order, float z, int64_t creation, uint32_t item) {
    uint32_t zb;
    const float zero = z + 0.0f;  // -0 and 0 are one depth
    std::memcpy(&zb, &zero, 4);
    // Unsigned order of the float's bits (negatives reversed), then turned
    // round: larger z first.
    const uint32_t ascending = (zb & 0x80000000u) ? ~zb : (zb | 0x80000000u);
    const uint64_t orderBits = static_cast<uint32_t>(order) ^ 0x80000000u;
    return {(orderBits << 32) | static_cast<uint32_t>(~ascending),
            static_cast<uint64_t>(creation) ^ (uint64_t{1} << 63), item};
}

void Renderer::sortKeys() {
    auto less = [](const SortKey& a, const SortKey& b) { return a.high != b.high ? a.high < b.high : a.low < b.low; };
    // The keys come in last frame's order: an insertion sort finds the few
    // that moved. Every key differs (creation order), so the result is the
    // one full order a sort gives; when too much changed, a full sort.
    size_t moves = 0;
    const size_t budget = 8 * keys_.size() + 64;
    for (size_t i = 1; i < keys_.size(); ++i) {
        SortKey k = keys_[i];
        size_t j = i;
        for (; j > 0 && less(k, keys_[j - 1]); --j) keys_[j] = keys_[j - 1];
        keys_[j] = k;
        moves += i - j;
        if (moves > budget) {
            std::sort(keys_.begin(), keys_.end(), less);
            return;
        }
    }
}

void Renderer::addCamera(Camera* c) {
    if (std::find(cameras_.begin(), cameras_.end(), c) != cameras_.end()) return;
    cameras_.push_back(c);
}

void Renderer::removeCamera(Camera* c) {
    cameras_.erase(std::remove(cameras_.begin(), cameras_.end(), c), cameras_.end());
}

// Sorts the live list and returns it by reference, so no camera may be added or removed while a
// caller walks it.
const std::vector<Camera*>& Renderer::cameras() {
    // Depth may change at any time; the list is short (and sorting it must
    // not allocate, so a full order rather than a stable sort).
    std::sort(cameras_.begin(), cameras_.end(), [](const Camera* a, const Camera* b) {
        if (a->depth() != b->depth()) return a->depth() < b->depth();
        if (a->object()->creationIndex() != b->object()->creationIndex())
            return a->object()->creationIndex() < b->object()->creationIndex();
        // Reached only by cameras whose objects share a creation index, such as two on one object.
        return a < b;
    });
    return cameras_;
}

void Renderer::drawWorld(Camera& camera, Vec2i screen, bool keepOrder) {
    RenderContext& ctx = *context_;
    RenderStats& stats = ctx.stats();
    const CameraView view = camera.view(screen);
    items_.clear();
    itemOwners_.clear();
    keys_.clear();
    for (Drawable* d : drawables_) {
        if (!d || !camera.seesLayer(d->object()->layer())) continue;
        DrawItem item;
        if (!d->prepareDraw(view, item)) {
            ++stats.culled;
            continue;
        }
        keys_.push_back(SortKey::of(d->sortingOrder(), d->transform().position().z, d->object()->creationIndex(),
                                    static_cast<uint32_t>(items_.size())));
        items_.push_back(item);
        itemOwners_.push_back(d);
    }
    sortKeys();
    if (keepOrder) {
        // The next frame starts from this order: what was drawn, sorted,
        // then the rest as they stood.
        reordered_.clear();
        drawn_.assign(drawables_.size(), 0);
        for (const SortKey& k : keys_) {
            Drawable* d = const_cast<Drawable*>(itemOwners_[k.item]);
            if (d->slot_ < 0) continue;  // gone while it was prepared
            drawn_[static_cast<size_t>(d->slot_)] = 1;
            reordered_.push_back(d);
        }
        for (size_t i = 0; i < drawables_.size(); ++i)
            if (!drawn_[i] && drawables_[i]) reordered_.push_back(drawables_[i]);
        drawables_.swap(reordered_);
        holes_ = 0;
        for (size_t i = 0; i < drawables_.size(); ++i) drawables_[i]->slot_ = static_cast<int>(i);
    }
    for (const SortKey& k : keys_) {
        const DrawItem& it = items_[k.item];
        if (it.text) it.text->drawMapped(ctx, it.corners[0], it.textAlongX, it.textAlongY, it.color);
        else ctx.drawQuad(it.texture, it.corners, it.uvs, it.color);
        const Drawable* owner = itemOwners_[k.item];
        drawOrder_.push_back(owner);
        if (owner->isText()) ++stats.texts;
        else ++stats.sprites;
    }
    drawBatches(view);
    ctx.flush();
}

void Renderer::drawBatches(const CameraView& view) {
    RenderContext& ctx = *context_;
    RenderStats& stats = ctx.stats();
    for (const PendingBatch& b : batches_) {
        const Sprite& s = b.sprite;
        // World size times screen pixels per unit: 16 pixels at 16 per unit, scale 2 and a view of
        // 40 pixels per unit give 80 screen pixels.
        const float w = s.rect.w / s.pixelsPerUnit * b.scale.x * view.pixelsPerUnit;
        const float h = s.rect.h / s.pixelsPerUnit * b.scale.y * view.pixelsPerUnit;
        // The pivot counts up from the bottom while screen y grows downwards, hence 1 - pivot.y. A
        // pivot of (0.5, 0) on an 80 by 80 quad gives left -40 and top -80, so the sprite stands
        // on its position.
        const float left = -s.pivot.x * w, top = -(1.0f - s.pivot.y) * h;
        const float tw = static_cast<float>(s.texture->width()), th = static_cast<float>(s.texture->height());
        const float u0 = s.rect.x / tw, u1 = (s.rect.x + s.rect.w) / tw;
        const float v0 = s.rect.y / th, v1 = (s.rect.y + s.rect.h) / th;
        // Clockwise from the top left, the same order as the corners in c below; the two must
        // match or the picture is turned or mirrored.
        const Vec2 uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
        int drawn = 0;
        // Batches (and the sprites before them) on the same page go out in
        // one draw call: the damage numbers' digits are thirty small batches.
        for (size_t i = b.first; i < b.first + b.count; ++i) {
            // Only x and y are used: z moves nothing, and copies are drawn in the order they were
            // queued.
            Vec2 p = view.toScreen(batchPositions_[i].xy());
            float x0 = p.x + left, y0 = p.y + top;
            if (!view.overlaps(x0, y0, x0 + w, y0 + h)) continue;
            const Vec2 c[4] = {{x0, y0}, {x0 + w, y0}, {x0 + w, y0 + h}, {x0, y0 + h}};
            ctx.drawQuad(s.texture, c, uv, b.color);
            ++drawn;
        }
        // A batch with no copy in view is not counted, and skipped copies do not add to culled.
        if (drawn > 0) ++stats.instancedBatches;
        stats.instances += drawn;
    }
}

void Renderer::render() {
    if (Engine::framesRun() == 0) startRun();
    Backend* backend = Engine::backend();
    syncDevice(backend ? backend->window() : nullptr);
    RenderBackend& out = sdl_ ? static_cast<RenderBackend&>(*sdl_) : *recording_;
    recording_->setSize(Application::screenSize());
    RenderContext& ctx = *context_;
    ctx.setBackend(out);
    ctx.beginFrame();
    // A new screen's texts fill in over a few frames rather than stall one.
    TextBlock::openFirstDrawBudget(kFirstTextsMs);
    drawOrder_.clear();
    const Vec2i screen = out.outputSize();

    const auto& cams = cameras();
    if (cams.empty() || !cams.front()->clearsBackground()) ctx.clear(Color::black());
    compactDrawables();
    for (Camera* cam : cams) {
        if (cam->clearsBackground()) ctx.clear(cam->backgroundColor());
        drawWorld(*cam, screen, cam == cams.front());
        ++ctx.stats().cameras;
    }
    drawingOverlays_ = true;
    for (size_t i = 0; i < overlays_.size(); ++i) {
        if (overlays_[i].removed) continue;
        overlays_[i].drawer(ctx);
        while (ctx.clip()) ctx.popClip();  // a drawer cannot leak its clip
        ++ctx.stats().overlays;
    }
    drawingOverlays_ = false;
    compactOverlays();
    TextBlock::closeFirstDrawBudget();
    ctx.submit();
    last_ = ctx.stats();
    batches_.clear();
    batchPositions_.clear();

    const LaunchOptions& opt = Engine::options();
    const bool screenshotNow = !opt.screenshot.empty() && opt.screenshotFrame == Time::frameCount();
    if (screenshotNow || captureRequested_) {
        Image frame;
        if (out.readPixels(frame)) {
            if (screenshotNow) {
                std::string error;
                if (savePng(frame, opt.screenshot, &error)) Log::info("screenshot written to " + opt.screenshot);
                else Log::error(error);
            }
            if (captureRequested_) captured_ = std::move(frame);
        } else if (screenshotNow) {
            Log::error("no screenshot: nothing is drawn without a window");
        }
        captureRequested_ = false;
    }
    const auto presentStart = std::chrono::steady_clock::now();
    const double presentCpuStart = threadCpuMs();
    out.present();
    presentMs_ = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - presentStart).count();
    presentCpuMs_ = threadCpuMs() - presentCpuStart;
}

bool Renderer::savePng(const Image& image, const std::string& path, std::string* error) {
    if (image.empty()) {
        if (error) *error = "no pixels to write to " + path;
        return false;
    }
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba*>(image.data()), image.width(), image.height(),
                                                        32, image.width() * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        if (error) *error = std::string("cannot make a surface: ") + SDL_GetError();
        return false;
    }
    bool ok = writePng(s, path, error);
    SDL_FreeSurface(s);
    return ok;
}

}  // namespace engine
