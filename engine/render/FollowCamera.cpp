/*
 * Moves its object toward a target plus an offset in x and y, eased in lateUpdate() or at once in
 * snap(), and leaves z alone. The Camera beside it is found or added on first use and its pointer
 * kept.
 */
#include "engine/render/FollowCamera.h"

#include "engine/render/Camera.h"

namespace engine {

void FollowCamera::awake() { camera(); }

Camera* FollowCamera::camera() {
    if (!camera_) {
        camera_ = object()->getComponent<Camera>();
        if (!camera_) camera_ = object()->addComponent<Camera>();
    }
    return camera_;
}

float FollowCamera::orthographicSize() { return camera()->orthographicSize(); }
void FollowCamera::setOrthographicSize(float size) { camera()->setOrthographicSize(size); }

void FollowCamera::snap() {
    Transform* t = target();
    if (!t) return;
    Vec3 goal = t->position();
    Vec3 p = transform().position();
    transform().setPosition({goal.x + offset_.x, goal.y + offset_.y, p.z});
}

void FollowCamera::lateUpdate() {
    Transform* t = target();
    if (!t) return;
    Vec3 goal = t->position();
    Vec3 p = transform().position();
    // Clamping prevents overshoot: at 0.25, from x 0 toward a goal of 8, this frame's x is 2.
    float k = math::clamp01(smoothing_);
    float x = p.x + (goal.x + offset_.x - p.x) * k;
    float y = p.y + (goal.y + offset_.y - p.y) * k;
    transform().setPosition({x, y, p.z});
}

}  // namespace engine
