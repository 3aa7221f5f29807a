#pragma once
#include "engine/core/Component.h"
#include "engine/core/Prefab.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

// Marks a UI object made from a template builder (it remembers which).
// Windows keep one live row, slot or button as the template of a list and
// make further ones as copies of it under its parent.
class UITemplate : public engine::Component {
public:
    UITemplate() = default;
    const engine::Prefab* prefab = nullptr;
    std::unique_ptr<engine::Component> clone() const override { return cloneOf(*this); }

    // A fresh template object under `parent`, built by `prefab`.
    static engine::SceneObject* Make(const engine::Prefab* prefab, engine::Transform* parent);
    // A copy of an object as it stands now (a clone: every component with
    // its current state, children included) as the last child of `parent`
    // (the source's own parent when null).
    static engine::SceneObject* Copy(engine::SceneObject& source, engine::Transform* parent = nullptr);
};
