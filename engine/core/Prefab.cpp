/*
 * Keeps one process-wide table of templates by name and builds scene copies from them. The table
 * owns each template through a pointer, so the address handed out stays the same when the builder
 * behind it is replaced or supplied later. A copy is made inside a BuildScope: create the root,
 * run the builder if there is one, return the root.
 */
#include "engine/core/Prefab.h"

#include <map>
#include <memory>

#include "engine/core/BuildScope.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace engine {
namespace {
std::map<std::string, std::unique_ptr<Prefab>>& registry() {
    static std::map<std::string, std::unique_ptr<Prefab>> r;
    return r;
}
}  // namespace

const Prefab* Prefab::registerPrefab(const std::string& name, Builder builder) {
    auto& r = registry();
    auto it = r.find(name);
    if (it != r.end()) {
        // Only the builder changes, so pointers taken earlier, also through named(), now build
        // with the new one.
        it->second->builder_ = std::move(builder);
        return it->second.get();
    }
    auto* p = new Prefab(name, std::move(builder));
    r[name].reset(p);
    return p;
}

const Prefab* Prefab::find(const std::string& name) {
    auto it = registry().find(name);
    if (it == registry().end()) {
        Log::error("No template object named '" + name + "'");
        return nullptr;
    }
    return it->second.get();
}

const Prefab* Prefab::named(const std::string& name) {
    auto& r = registry();
    auto it = r.find(name);
    if (it != r.end()) return it->second.get();
    auto* p = new Prefab(name, nullptr);
    r[name].reset(p);
    return p;
}

// Frees the templates, so pointers handed out before this call dangle.
void Prefab::clearRegistry() { registry().clear(); }

SceneObject* Prefab::instantiate(Transform* parent) const {
    BuildScope scope;
    SceneObject* root = SceneObject::create(name_, parent);
    if (builder_) builder_(*root);
    return root;
}

SceneObject* Prefab::instantiate(Vec3 position, Transform* parent) const {
    BuildScope scope;
    SceneObject* root = SceneObject::create(name_, parent);
    if (builder_) builder_(*root);
    // Set after the builder, so this position wins over one the builder gave the root.
    root->transform().setPosition(position);
    return root;
}

}  // namespace engine

namespace engine {

SceneObject* Prefab::instantiateIn(Scene* scene) const {
    if (!scene) return instantiate();
    BuildScope scope;
    SceneObject* root = SceneObject::create(name_, scene);
    if (builder_) builder_(*root);
    return root;
}

}  // namespace engine
