#pragma once
#include "engine/core/Math.h"

namespace engine {
class Camera;
}

// Angle rules of the field and the camera fit to the screen's shape.
class Util2d {
public:
    // Degrees by which the up axis turns (counter-clockwise) to point from p
    // to target: 0 straight up, 90 left, -90 right.
    static float GetRotateZ(engine::Vec2 p, engine::Vec2 target);
    // Rotations about the screen normal are plain angles in degrees here.
    static float GetQuaternion(engine::Vec2 p, engine::Vec2 target) { return GetRotateZ(p, target); }
    static float GetQuaternion(float r) { return r; }
    // Half the visible height for a screen of that size: the field is always
    // at least 32 units wide and 16 tall.
    static float OrthoSizeFor(float width, float height);
    static void CameraOrthoUpdate(engine::Camera* camera);
};
