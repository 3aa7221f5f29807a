#pragma once
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Rect.h"
#include "engine/ui/UIFrame.h"

namespace engine {

class SceneObject;

// The root of a UI tree, drawn over the world. Its space is laid out for a
// reference resolution (960 x 540 UI units) and scaled to the window by the
// smaller of the two ratios, so the reference fits and the longer side gets
// more room; but a UI unit is never smaller than a CSS pixel of the screen
// (window pixels over the pixel density), so a phone's UI is sized for a
// finger, not shrunk to fit the reference: a 915 x 412 phone (in CSS
// pixels) sees 915 x 412 units, turned 412 x 915. The canvas keeps at least
// two thirds of the reference each way (640 x 360, turned 360 x 640), which
// tiny screens pay for with smaller units. Screens lay themselves out by
// the size class that follows (Wide: the reference fits; Compact: a smaller
// landscape; Tall: portrait). The canvas covers the platform's safe area
// only, so nothing is placed under a notch or a rounded corner. Canvases
// draw lowest sorting order first (then in creation order); the one drawn
// last is on top for the pointer too. A canvas under another canvas is
// drawn on its own, by its own order.
enum class UISizeClass { Wide, Compact, Tall };

class Canvas : public Component {
public:
    static constexpr Vec2 kReferenceResolution{960, 540};
    Canvas() = default;
    std::unique_ptr<Component> clone() const override { return cloneOf(*this); }

    Vec2 referenceResolution() const { return reference_; }
    void setReferenceResolution(Vec2 r);
    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order) { sortingOrder_ = order; }

    // Window pixels per UI unit.
    float scaleFactor() const;
    // The canvas's size in UI units.
    Vec2 size() const;
    UISizeClass sizeClass() const { return sizeClassFor(size(), reference_); }
    static UISizeClass sizeClassFor(Vec2 canvasSize, Vec2 reference = kReferenceResolution);
    // The rule alone: window pixels per UI unit for a safe area of that many
    // pixels at that density.
    static float scaleFor(Vec2 safeAreaPixels, float pixelDensity, Vec2 reference = kReferenceResolution);
    // The canvas's own frame: origin at the centre of the safe area.
    UIFrame rootFrame() const;
    Vec2 screenToCanvas(Vec2 p) const;
    Vec2 canvasToScreen(Vec2 p) const;

    // Visits the canvas's active objects in draw order (parents before their
    // children, siblings in order) with each one's frame; `enter` returns
    // whether to go into the object's children, `leave` follows once they are
    // done. Objects carrying a canvas of their own are left to that canvas.
    using Visit = std::function<bool(SceneObject&, const UIFrame&)>;
    using Leave = std::function<void(SceneObject&)>;
    void walk(const Visit& enter, const Leave& leave = {}) const;

    // The platform's safe area as insets from the window edges (pixels);
    // zero by default (desktop).
    static void setSafeAreaInsets(float left, float top, float right, float bottom);
    static RectF safeArea();
    // Window pixels per CSS pixel: the page's device pixel ratio, a desktop
    // window's pixels per point; 1 by default. A developer's forced density
    // (a desktop window standing in for a phone) holds over the platform's.
    static void setPixelDensity(float density);
    static void forcePixelDensity(float density);
    static float pixelDensity();
    // Every enabled, active canvas, first drawn first.
    static std::vector<Canvas*> inDrawOrder();

protected:
    void engineEnable() override;
    void engineDisable() override;

private:
    Vec2 reference_ = kReferenceResolution;
    int sortingOrder_ = 0;
};

}  // namespace engine
