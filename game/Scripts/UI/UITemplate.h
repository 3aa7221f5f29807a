#pragma once
#include "engine/core/Component.h"
#include "engine/core/Prefab.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

// Marks a UI object as a template that can be copied: it remembers the
// builder it was made with. Windows keep one live template (the first row,
// the first slot) and make further rows as copies of it under its parent.
class UITemplate : public engine::Component {
public:
    UITemplate() = default;
    const engine::Prefab* prefab = nullptr;

    // A fresh template object under `parent`, built by `prefab`.
    static engine::SceneObject* Make(const engine::Prefab* prefab, engine::Transform* parent);
    // A copy of a template object as the last child of `parent` (the
    // template's own parent when null), placed and scaled like the template
    // and active as it is. Null (with an error line) for an object that was
    // not made by Make.
    static engine::SceneObject* Copy(engine::SceneObject& source, engine::Transform* parent = nullptr);
};
