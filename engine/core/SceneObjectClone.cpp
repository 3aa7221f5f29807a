/*
 * Copies an object tree in two passes: cloneTree builds the objects and components and records
 * each original with its copy in the map, then clone lets every copied component remap its
 * references. The BuildScope spans both passes.
 */
#include <typeinfo>

#include "engine/core/BuildScope.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace engine {
namespace {
// The compiler's name of the type: enough to tell which one it was.
std::string typeName(const Component& c) { return typeid(c).name(); }
}  // namespace

SceneObject* SceneObject::clone(const SceneObject& source, Transform* parent) {
    BuildScope scope;
    CloneMap map;
    std::vector<Component*> copies;
    SceneObject* root = cloneTree(source, parent, map, copies);
    // Waits for the full map, because a component in the first child may refer to one in the
    // second, which is copied later.
    for (Component* c : copies) c->remapReferences(map);
    return root;
}

SceneObject* SceneObject::cloneTree(const SceneObject& source, Transform* parent, CloneMap& map,
                                    std::vector<Component*>& copies) {
    SceneObject* o = create(source.name_, parent);
    map.add(&source, o);
    o->tag_ = source.tag_;
    o->layer_ = source.layer_;
    // Switched off before anything is added, so nothing inside wakes early.
    o->setActive(source.activeSelf_);
    o->transform_.setLocalPosition(source.transform_.localPosition());
    o->transform_.setLocalRotation(source.transform_.localRotation());
    o->transform_.setLocalScale(source.transform_.localScale());
    for (const auto& c : source.components_) {
        // A doomed component stays in the source's list until the end of the frame, but its copy
        // would outlive it.
        if (c->doomed_) continue;
        std::unique_ptr<Component> copy = c->clone();
        if (!copy) {
            Log::error("'" + source.name_ + "': a component of type " + typeName(*c) + " cannot be cloned");
            continue;
        }
        // The raw pointers are taken before attach receives ownership; moving the unique_ptr
        // leaves the component's address unchanged.
        map.add(c.get(), copy.get());
        copies.push_back(copy.get());
        o->attach(std::move(copy));
    }
    for (Transform* child : source.transform_.children()) {
        const SceneObject* co = child->object();
        if (co->destroyed_) continue;
        cloneTree(*co, &o->transform_, map, copies);
    }
    return o;
}

}  // namespace engine
