/*
 * Turns world positions into window pixels and back through a CameraView built anew on each call
 * from the object's position and the half-height. Enabling and disabling enter the camera in the
 * renderer's list and take it out, and main() searches that list.
 */
#include "engine/render/Camera.h"

#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Renderer.h"

namespace engine {

// The floor keeps view() from dividing by zero; NaN fails the comparison and becomes 1e-4 too.
void Camera::setOrthographicSize(float size) { orthographicSize_ = size > 1e-4f ? size : 1e-4f; }

CameraView Camera::view(Vec2i screen) const {
    Vec3 p = transform().position();
    float h = screen.y > 0 ? static_cast<float>(screen.y) : 1.0f;
    // Size 5 on a screen 720 high gives 720 / 10 = 72 pixels per unit.
    return {{p.x, p.y}, h / (2.0f * orthographicSize_), {static_cast<float>(screen.x), static_cast<float>(screen.y)}};
}

CameraView Camera::view() const { return view(Application::screenSize()); }
float Camera::pixelsPerUnit() const { return view().pixelsPerUnit; }

Vec2 Camera::worldToScreen(Vec3 world) const { return view().toScreen(world.xy()); }

Vec3 Camera::worldToScreenPoint(Vec3 world) const {
    Vec2 s = worldToScreen(world);
    return {s.x, s.y, world.z - transform().position().z};
}

Vec3 Camera::screenToWorld(Vec2 screen) const {
    Vec2 w = view().toWorld(screen);
    return {w.x, w.y, 0};
}

Camera* Camera::main() {
    const auto& cams = Renderer::instance().cameras();
    for (Camera* c : cams)
        if (c->object()->compareTag("MainCamera")) return c;
    return cams.empty() ? nullptr : cams.front();
}

void Camera::engineEnable() { Renderer::instance().addCamera(this); }
void Camera::engineDisable() { Renderer::instance().removeCamera(this); }

}  // namespace engine
