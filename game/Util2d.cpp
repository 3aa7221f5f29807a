/*
 * Works out field angles and fits the camera to the screen.
 */
#include "Util2d.h"

#include <cmath>

#include "engine/core/Application.h"
#include "engine/render/Camera.h"

float Util2d::GetRotateZ(engine::Vec2 p, engine::Vec2 target) {
    // atan2 measures from the right-hand axis, so 90 is taken off: a target directly left gives
    // 180 - 90 = 90.
    return std::atan2(target.y - p.y, target.x - p.x) * 57.29578f - 90.0f;
}

float Util2d::OrthoSizeFor(float width, float height) {
    if (height <= 0) return 8.0f;
    float aspect = width / height;
    // A square screen gives 16, showing 32 by 32 units.
    return aspect < 2.0f ? 16.0f / aspect : 8.0f;
}

void Util2d::CameraOrthoUpdate(engine::Camera* camera) {
    if (!camera) return;
    engine::Vec2i s = engine::Application::screenSize();
    camera->setOrthographicSize(OrthoSizeFor(static_cast<float>(s.x), static_cast<float>(s.y)));
}
