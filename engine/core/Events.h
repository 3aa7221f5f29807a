#pragma once
#include "engine/core/Math.h"

namespace engine {

class Collider;  // the physics layer's collider (engine/physics)
class SceneObject;

// What a solid contact reports to the collision hooks.
struct Collision {
    Collider* collider = nullptr;   // the other collider
    SceneObject* object = nullptr;  // the other collider's object

    // A contact point in world units. Worked out when first asked (most
    // hooks never ask), so read it inside the hook.
    Vec2 point() const {
        if (resolve_) {
            point_ = resolve_(source_);
            resolve_ = nullptr;
        }
        return point_;
    }

    // Engine side: a point known now, or one worked out from source on demand.
    static Collision at(Collider* c, SceneObject* o, Vec2 point) {
        Collision r;
        r.collider = c, r.object = o;
        r.point_ = point;
        return r;
    }
    static Collision lazy(Collider* c, SceneObject* o, Vec2 (*resolve)(const void*), const void* source) {
        Collision r;
        r.collider = c, r.object = o;
        r.resolve_ = resolve;
        r.source_ = source;
        return r;
    }

private:
    mutable Vec2 point_{};
    mutable Vec2 (*resolve_)(const void*) = nullptr;
    const void* source_ = nullptr;
};

// A pointer (mouse or touch) event delivered to UI elements.
struct PointerEvent {
    Vec2 position{};    // window pixels, origin at the top left
    int button = 0;     // 0 primary, 1 secondary, 2 middle
    int pointerId = 0;  // -1 mouse, touch ids from 0
    bool used = false;  // set by a handler that consumed the event
};

}  // namespace engine
