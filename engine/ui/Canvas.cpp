#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/core/StartReset.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UICanvasDrawer.h"
#include "engine/ui/UIEventSystem.h"

namespace engine {
namespace {
struct CanvasRegistry {
    std::vector<Canvas*> canvases;
    float insets[4] = {0, 0, 0, 0};  // left, top, right, bottom
    float density = 1;
    bool densityForced = false;
};
CanvasRegistry& reg() {
    static CanvasRegistry r = [] {
        // The insets and the density come from the platform or a flag of the run: none until then.
        StartReset::add("safe area", [] {
            Canvas::setSafeAreaInsets(0, 0, 0, 0);
            reg().densityForced = false;
            reg().density = 1;
        });
        return CanvasRegistry{};
    }();
    return r;
}
float sane(float density) { return density > 0.1f && density < 20.0f ? density : 1.0f; }

// An object without a rect transform passes its parent's frame on unchanged. leave runs even when
// enter declines the children, but not for skipped objects, so enter and leave calls stay paired.
void walkObject(SceneObject& o, const UIFrame& parent, const Canvas::Visit& enter, const Canvas::Leave& leave) {
    if (!o.activeInHierarchy()) return;
    if (auto* c = o.getComponent<Canvas>(); c && c->enabled()) return;  // drawn on its own
    auto* rt = o.getComponent<RectTransform>();
    UIFrame f = rt ? rt->frameIn(parent) : parent;
    if (enter(o, f))
        for (Transform* child : o.transform().children()) walkObject(*child->object(), f, enter, leave);
    if (leave) leave(o);
}
}  // namespace

void Canvas::setReferenceResolution(Vec2 r) {
    // A zero or negative side would scale the canvas to nothing or mirror it.
    reference_ = {std::max(r.x, 1.0f), std::max(r.y, 1.0f)};
}

void Canvas::setSafeAreaInsets(float left, float top, float right, float bottom) {
    auto& i = reg().insets;
    i[0] = std::max(left, 0.0f), i[1] = std::max(top, 0.0f), i[2] = std::max(right, 0.0f),
    i[3] = std::max(bottom, 0.0f);
}

RectF Canvas::safeArea() {
    Vec2i s = Application::screenSize();
    const auto& i = reg().insets;
    // At least one pixel remains however large the insets are, which keeps scaleFactor above zero
    // for the division in size.
    float w = std::max(static_cast<float>(s.x) - i[0] - i[2], 1.0f);
    float h = std::max(static_cast<float>(s.y) - i[1] - i[3], 1.0f);
    return {i[0], i[1], w, h};
}

void Canvas::setPixelDensity(float density) {
    if (!reg().densityForced) reg().density = sane(density);
}

void Canvas::forcePixelDensity(float density) {
    reg().density = sane(density);
    reg().densityForced = true;
}

float Canvas::pixelDensity() { return reg().density; }

float Canvas::scaleFor(Vec2 px, float density, Vec2 reference) {
    const float shortPx = std::min(px.x, px.y), longPx = std::max(px.x, px.y);
    const float refShort = std::min(reference.x, reference.y), refLong = std::max(reference.x, reference.y);
    // The reference fits, landscape way up (a desktop window looks as it always has).
    float s = std::min(px.x / reference.x, px.y / reference.y);
    // A unit is at least a CSS pixel: a control of 48 units is a finger wide.
    s = std::max(s, density);
    // Two thirds of the reference each way, so every screen's layout fits.
    s = std::min({s, shortPx / (refShort * 2 / 3), longPx / (refLong * 2 / 3)});
    return std::max(s, 1e-3f);
}

UISizeClass Canvas::sizeClassFor(Vec2 size, Vec2 reference) {
    if (size.y > size.x) return UISizeClass::Tall;
    // Half a unit of slack for the rounding of odd window sizes.
    if (size.x + 0.5f >= reference.x && size.y + 0.5f >= reference.y) return UISizeClass::Wide;
    return UISizeClass::Compact;
}

float Canvas::scaleFactor() const {
    RectF a = safeArea();
    return scaleFor({a.w, a.h}, pixelDensity(), reference_);
}

Vec2 Canvas::size() const {
    RectF a = safeArea();
    float s = scaleFactor();
    return {a.w / s, a.h / s};
}

UIFrame Canvas::rootFrame() const {
    RectF a = safeArea();
    float s = scaleFactor();
    Vec2 half = Vec2{a.w, a.h} / s * 0.5f;
    Vec2 c = a.center();
    // The negative y scale flips y-up UI space to the y-down window. For 1920 x 1080 without
    // insets, s is 2 and the centre (960, 540), so the UI point (0, 270) lands at (960, 0), the
    // middle of the top edge.
    return {{s, 0, 0, -s, c.x, c.y}, {-half, half}};
}

Vec2 Canvas::screenToCanvas(Vec2 p) const { return rootFrame().toScreen.inverse().apply(p); }
Vec2 Canvas::canvasToScreen(Vec2 p) const { return rootFrame().toScreen.apply(p); }

// The root is handled here because walkObject would turn it away for carrying an enabled canvas.
void Canvas::walk(const Visit& enter, const Leave& leave) const {
    SceneObject& o = *object();
    if (!o.activeInHierarchy()) return;
    UIFrame f = rootFrame();
    if (enter(o, f))
        for (Transform* child : o.transform().children()) walkObject(*child->object(), f, enter, leave);
    if (leave) leave(o);
}

std::vector<Canvas*> Canvas::inDrawOrder() {
    std::vector<Canvas*> out;
    for (Canvas* c : reg().canvases)
        if (c->isActiveAndEnabled()) out.push_back(c);
    std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder() != b->sortingOrder()) return a->sortingOrder() < b->sortingOrder();
        return a->object()->creationIndex() < b->object()->creationIndex();
    });
    return out;
}

void Canvas::engineEnable() {
    auto& v = reg().canvases;
    // A second entry for the same canvas would make inDrawOrder list it twice.
    if (std::find(v.begin(), v.end(), this) == v.end()) v.push_back(this);
    UICanvasDrawer::install();
    UIEventSystem::instance();
}

void Canvas::engineDisable() {
    auto& v = reg().canvases;
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

}  // namespace engine
