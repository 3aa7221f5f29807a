#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/CameraView.h"

namespace engine {

// An orthographic view of the world from its object's position (x, y; the
// camera looks toward +z and does not rotate). Every enabled camera draws,
// lowest depth first; each draws every drawable of every loaded scene whose
// object layer is in its culling mask (all layers by default), so a stage
// scene's camera shows the stage behind a title scene that brings only UI.
// A camera that clears fills the screen with its background first.
class Camera : public Component {
public:
    // Half the visible height in world units.
    float orthographicSize() const { return orthographicSize_; }
    void setOrthographicSize(float size);
    const Color& backgroundColor() const { return background_; }
    void setBackgroundColor(const Color& c) { background_ = c; }
    bool clearsBackground() const { return clears_; }
    void setClearsBackground(bool clears) { clears_ = clears; }
    float depth() const { return depth_; }
    void setDepth(float depth) { depth_ = depth; }
    // Bit n set: objects on layer n are drawn (layers 0..31).
    uint32_t cullingMask() const { return cullingMask_; }
    void setCullingMask(uint32_t mask) { cullingMask_ = mask; }
    bool seesLayer(int layer) const { return layer >= 0 && layer < 32 && (cullingMask_ >> layer) & 1u; }

    // Window pixels, origin top-left (the screen of Application::screenSize()).
    Vec2 worldToScreen(Vec3 world) const;
    // x, y as above; z is the distance in front of the camera along +z.
    Vec3 worldToScreenPoint(Vec3 world) const;
    // The world point under a screen point, on the plane z = 0.
    Vec3 screenToWorld(Vec2 screen) const;
    // Screen pixels per world unit.
    float pixelsPerUnit() const;
    CameraView view() const;
    CameraView view(Vec2i screen) const;

    // The camera tagged "MainCamera", else the enabled camera of lowest depth; null if none.
    static Camera* main();

protected:
    void engineEnable() override;
    void engineDisable() override;

public:
    std::unique_ptr<Component> clone() const override { return cloneOf(*this); }

private:
    float orthographicSize_ = 5.0f;
    Color background_{0.08f, 0.08f, 0.12f, 1.0f};
    bool clears_ = true;
    float depth_ = 0;
    uint32_t cullingMask_ = 0xFFFFFFFFu;
};

}  // namespace engine
