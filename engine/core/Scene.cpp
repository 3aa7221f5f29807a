/*
 * Owns the scene's objects in one flat list and keeps beside it a list of raw pointers to those
 * without a parent. Adding, adopting and reparenting keep the two in step, and searches walk down
 * from the roots. Destruction happens in passes: objects are torn down first, then unlinked, and
 * freed last, so that hooks run while the objects still exist.
 */
#include "engine/core/Scene.h"

#include <algorithm>
#include <functional>

#include "engine/core/SceneObject.h"

namespace engine {

Scene::Scene(std::string name, int handle, bool persistent)
    : name_(std::move(name)), handle_(handle), persistent_(persistent) {}

Scene::~Scene() { unload(); }

SceneObject* Scene::addObject(std::unique_ptr<SceneObject> object) {
    SceneObject* raw = object.get();
    raw->scene_ = this;
    objects_.push_back(std::move(object));
    if (!raw->transform().parent()) roots_.push_back(raw);
    return raw;
}

// Gives up ownership of this one object, not of its children, and leaves its transform links
// alone. Null when the scene does not own it.
std::unique_ptr<SceneObject> Scene::release(SceneObject* object) {
    auto it = std::find_if(objects_.begin(), objects_.end(), [&](auto& p) { return p.get() == object; });
    if (it == objects_.end()) return nullptr;
    auto owned = std::move(*it);
    objects_.erase(it);
    roots_.erase(std::remove(roots_.begin(), roots_.end(), object), roots_.end());
    return owned;
}

void Scene::adopt(SceneObject* object) {
    Scene* from = object->scene_;
    if (from == this) return;
    // Moves the object before its children, one by one. The parent links stay untouched, so
    // addObject sees that a child has a parent and does not list it as a root.
    std::function<void(SceneObject*)> move = [&](SceneObject* o) {
        auto owned = from ? from->release(o) : nullptr;
        if (owned) addObject(std::move(owned));
        o->scene_ = this;
        for (auto* c : o->transform().children()) move(c->object());
    };
    move(object);
    if (object->transform().parent()) roots_.erase(std::remove(roots_.begin(), roots_.end(), object), roots_.end());
}

// Moving from one parent to another changes nothing here, and an object that is already a root
// keeps its place in the order.
void Scene::onParentChanged(SceneObject* object) {
    bool isRoot = std::find(roots_.begin(), roots_.end(), object) != roots_.end();
    if (object->transform().parent()) {
        if (isRoot) roots_.erase(std::remove(roots_.begin(), roots_.end(), object), roots_.end());
    } else if (!isRoot) {
        roots_.push_back(object);
    }
}

int Scene::rootIndexOf(const SceneObject* object) const {
    auto it = std::find(roots_.begin(), roots_.end(), object);
    return it == roots_.end() ? -1 : static_cast<int>(it - roots_.begin());
}

SceneObject* Scene::find(const std::string& name, bool includeInactive) const {
    std::function<SceneObject*(SceneObject*)> walk = [&](SceneObject* o) -> SceneObject* {
        // An inactive object hides its whole subtree from the search, whereas a destroyed one is
        // only passed over and its children are still searched.
        if (!includeInactive && !o->activeInHierarchy()) return nullptr;
        if (o->name() == name && !o->isDestroyed()) return o;
        for (auto* c : o->transform().children())
            if (auto* f = walk(c->object())) return f;
        return nullptr;
    };
    for (auto* r : roots_)
        if (auto* f = walk(r)) return f;
    return nullptr;
}

void Scene::removeDestroyed() {
    // A destroyed object takes its subtree with it.
    std::vector<SceneObject*> doomed;
    std::function<void(SceneObject*)> mark = [&](SceneObject* o) {
        doomed.push_back(o);
        for (auto* c : o->transform().children()) mark(c->object());
    };
    // An object whose parent is destroyed too starts no walk of its own, because the parent's walk
    // reaches it.
    for (auto& o : objects_)
        if (o->destroyed_ && (!o->transform().parent() || !o->transform().parent()->object()->destroyed_))
            mark(o.get());
    if (doomed.empty()) return;
    // Everything is torn down before anything is detached, so the hooks still find the hierarchy
    // whole.
    for (auto* o : doomed) o->teardown();
    for (auto* o : doomed) {
        // Children were doomed through their parent and may not carry the mark yet; without it the
        // final erase would keep them.
        o->destroyed_ = true;
        o->transform_.detachFromParent();
    }
    for (auto* o : doomed) {
        // The root list holds raw pointers, so the doomed must leave it before they are freed.
        roots_.erase(std::remove(roots_.begin(), roots_.end(), o), roots_.end());
    }
    // Only what was torn down goes: an object destroyed by a hook during this
    // teardown waits for the next pass, so it too gets its onDisable/onDestroy.
    objects_.erase(std::remove_if(objects_.begin(), objects_.end(),
                                  [](auto& p) { return p->destroyed_ && p->tornDown_; }),
                   objects_.end());
}

void Scene::unload() {
    loaded_ = false;
    // Runs over a copy, since teardown can change the root list.
    for (auto* r : std::vector<SceneObject*>(roots_)) r->teardown();
    for (auto& o : objects_) o->teardown();  // objects without a root, just in case
    // Children are detached first so no transform points at freed memory.
    for (auto& o : objects_) {
        o->transform_.children_.clear();
        o->transform_.parent_ = nullptr;
    }
    roots_.clear();
    objects_.clear();
}

}  // namespace engine
