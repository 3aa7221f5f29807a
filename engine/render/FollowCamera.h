#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine {

class Camera;

// Keeps its camera on a target (the player): after every update of the frame
// the camera's x, y become the target's plus the offset; its own z stays.
// The game sets the orthographic size every frame (the screen-shape fit).
// Adds a Camera to its object when there is none.
class FollowCamera : public Behaviour {
public:
    void setTarget(SceneObject* target) { target_.reset(target); }
    void setTarget(Transform* target) { target_.reset(target ? target->object() : nullptr); }
    Transform* target() const { return target_ ? &target_->transform() : nullptr; }
    Vec2 offset() const { return offset_; }
    void setOffset(Vec2 offset) { offset_ = offset; }
    // 1 snaps; below 1 eases per frame: pos += (goal - pos) * smoothing.
    float smoothing() const { return smoothing_; }
    void setSmoothing(float k) { smoothing_ = k; }

    Camera* camera();
    float orthographicSize();
    void setOrthographicSize(float size);
    // Moves to the target at once (after a teleport or a scene start).
    void snap();

    void awake() override;
    void lateUpdate() override;

private:
    Camera* camera_ = nullptr;
    Ref<SceneObject> target_;
    Vec2 offset_;
    float smoothing_ = 1.0f;
};

}  // namespace engine
