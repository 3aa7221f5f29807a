#pragma once
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace engine {

// What SceneObject::clone made of what: every object and component of the
// source subtree with its counterpart in the clone. A cloned component's
// remapReferences() passes its reference fields through remap(), which
// points references into the subtree at the clone and leaves any other
// reference (outside the subtree, or null) as it is.
class CloneMap {
public:
    SceneObject* object(const SceneObject* source) const {
        auto it = objects_.find(source);
        return it == objects_.end() ? nullptr : it->second;
    }
    Component* component(const Component* source) const {
        auto it = components_.find(source);
        return it == components_.end() ? nullptr : it->second;
    }

    template <class T>
    void remap(T*& ref) const {
        if (!ref) return;
        if constexpr (std::is_base_of_v<SceneObject, T>) {
            if (SceneObject* o = object(ref)) ref = static_cast<T*>(o);
        } else if constexpr (std::is_base_of_v<Transform, T>) {
            if (SceneObject* o = object(ref->object())) ref = &o->transform();
        } else {
            static_assert(std::is_base_of_v<Component, T>, "only objects, transforms and components are remapped");
            if (Component* c = component(ref))
                if (T* t = dynamic_cast<T*>(c)) ref = t;
        }
    }
    template <class T>
    void remap(const T*& ref) const {
        T* p = const_cast<T*>(ref);
        remap(p);
        ref = p;
    }
    template <class T>
    void remap(Ref<T>& ref) const {
        T* p = ref.get();
        if (!p) return;
        remap(p);
        ref.reset(p);
    }
    template <class T>
    void remap(std::vector<T>& refs) const {
        for (auto& r : refs) remap(r);
    }

    // Engine side (SceneObject::clone).
    void add(const SceneObject* source, SceneObject* copy) { objects_[source] = copy; }
    void add(const Component* source, Component* copy) { components_[source] = copy; }

private:
    std::unordered_map<const SceneObject*, SceneObject*> objects_;
    std::unordered_map<const Component*, Component*> components_;
};

}  // namespace engine
