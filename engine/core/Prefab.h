#pragma once
#include <functional>
#include <string>

#include "engine/core/Math.h"

namespace engine {

class SceneObject;
class Transform;
class Scene;

// A template object: a named builder registered once. A copy is made by
// running the builder on a fresh object; awake and onEnable of the copy's
// components wait until the builder is done. Pools keep `const Prefab*` and
// compare templates by identity.
class Prefab {
public:
    // The builder receives the copy's root object (already named and placed).
    using Builder = std::function<void(SceneObject& root)>;

    // Registering a name again replaces the builder but keeps the identity.
    static const Prefab* registerPrefab(const std::string& name, Builder builder);
    static const Prefab* find(const std::string& name);
    // The template of that name, made empty when it is not registered yet: data
    // tables can point at templates whose builders are registered later.
    static const Prefab* named(const std::string& name);
    bool hasBuilder() const { return static_cast<bool>(builder_); }
    static void clearRegistry();  // tests

    const std::string& name() const { return name_; }
    // A copy under parent (null: a root object of the scene being built, else the active scene).
    SceneObject* instantiate(Transform* parent = nullptr) const;
    SceneObject* instantiate(Vec3 position, Transform* parent = nullptr) const;
    // A root copy in a given scene (pools keep their copies in their own scene).
    SceneObject* instantiateIn(Scene* scene) const;

    Prefab(std::string name, Builder builder) : name_(std::move(name)), builder_(std::move(builder)) {}

private:
    std::string name_;
    Builder builder_;
};

}  // namespace engine
