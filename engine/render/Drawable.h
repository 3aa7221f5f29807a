#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/CameraView.h"

namespace engine {

class Texture;

// One quad a drawable puts on screen for one camera.
struct DrawItem {
    Texture* texture = nullptr;
    Vec2 corners[4];  // screen pixels: top-left, top-right, bottom-right, bottom-left
    Vec2 uvs[4];
    Color color;
};

// A component drawn in the world by every camera whose culling mask holds its
// object's layer. Within a camera, drawables go back to front by sorting
// order (higher on top), then by z (smaller z is nearer the camera, which
// looks toward +z, so it is drawn later, on top), then by creation order
// (later on top). Registered with the renderer while enabled and active.
class Drawable : public Component {
public:
    ~Drawable() override;
    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order) { sortingOrder_ = order; }

    // Engine side: the quad for this camera; false when there is nothing to
    // draw or it lies off-screen.
    virtual bool prepareDraw(const CameraView& view, DrawItem& item) = 0;
    virtual bool isText() const { return false; }

protected:
    Drawable() = default;
    // A clone is registered with the renderer on its own when it enables.
    Drawable(const Drawable& o) : Component(o), sortingOrder_(o.sortingOrder_) {}
    void engineEnable() override;
    void engineDisable() override;

private:
    friend class Renderer;
    int sortingOrder_ = 0;
    int slot_ = -1;
};

}  // namespace engine
