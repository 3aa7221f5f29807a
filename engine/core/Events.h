#pragma once
#include "engine/core/Math.h"

namespace engine {

class Collider;  // the physics layer's collider (engine/physics)
class SceneObject;

// What a solid contact reports to the collision hooks.
struct Collision {
    Collider* collider = nullptr;  // the other collider
    SceneObject* object = nullptr; // the other collider's object
    Vec2 point{};                  // a contact point in world units, when known
};

// A pointer (mouse or touch) event delivered to UI elements.
struct PointerEvent {
    Vec2 position{};   // window pixels, origin at the top left
    int button = 0;    // 0 primary, 1 secondary, 2 middle
    int pointerId = 0; // -1 mouse, touch ids from 0
    bool used = false; // set by a handler that consumed the event
};

}  // namespace engine
