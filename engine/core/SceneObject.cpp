/*
 * Runs the life of a scene object: creation in a scene, component wake-up, switching on and off,
 * and removal. Changes of the active flag or the parent both end in refreshActive, which updates
 * the cached activeInHierarchy_ flags before it runs hooks. While a BuildScope is building,
 * wake-ups go to its queue instead. Destroy requests only set flags and queue with SceneManager.
 */
#include "engine/core/SceneObject.h"

#include <algorithm>

#include "engine/core/BuildScope.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace engine {
namespace {
// Only ever counts up, across all scenes, so a lower index means an earlier creation.
int64_t g_nextCreation = 0;
}

SceneObject::SceneObject(std::string name, Scene* scene)
    : name_(std::move(name)), scene_(scene), transform_(this), creationIndex_(g_nextCreation++) {}

SceneObject::~SceneObject() = default;

SceneObject* SceneObject::create(const std::string& name, Transform* parent) {
    Scene* scene = parent ? parent->object()->scene() : SceneManager::creationScene();
    SceneObject* obj = scene->addObject(std::make_unique<SceneObject>(name, scene));
    if (parent) obj->transform_.setParent(parent);
    return obj;
}

SceneObject* SceneObject::create(const std::string& name, Scene* scene) {
    return scene->addObject(std::make_unique<SceneObject>(name, scene));
}

void SceneObject::destroy(SceneObject* object) {
    if (!object || object->destroyed_) return;
    object->destroyed_ = true;
    SceneManager::queueDestroy(object);
}

void SceneObject::destroyComponent(Component* component) {
    if (!component || component->doomed_) return;
    component->doomed_ = true;
    component->owner_->componentsDoomed_ = true;
    SceneManager::queueComponentDestroy(component->owner_);
}

void SceneObject::removeDestroyedComponents() {
    // One pass removes all doomed components of this object, so a later pass for another of them
    // returns here.
    if (!componentsDoomed_) return;
    componentsDoomed_ = false;
    for (auto& c : components_)
        if (c->doomed_) c->runDestroy();
    components_.erase(std::remove_if(components_.begin(), components_.end(), [](auto& c) { return c->doomed_; }),
                      components_.end());
    ++componentVersion_;
}

int SceneObject::rootIndex() const { return scene_ ? scene_->rootIndexOf(this) : 0; }

void SceneObject::attach(std::unique_ptr<Component> comp) {
    Component* raw = comp.get();
    raw->owner_ = this;
    components_.push_back(std::move(comp));
    ++componentVersion_;
    // On an inactive object the component stays asleep until refreshActive finds the object
    // switched on.
    if (!activeInHierarchy_) return;
    if (BuildScope::building()) {
        BuildScope::queue(raw);
    } else {
        raw->runAwake();
        raw->runEnable();
    }
}

void SceneObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    refreshActive();
}

void SceneObject::onParentChanged() {
    Transform* p = transform_.parent();
    // The current scene hears of the move first; only then does a parent in another scene have its
    // scene adopt the object.
    if (scene_) scene_->onParentChanged(this);
    if (p && p->object()->scene_ != scene_) p->object()->scene_->adopt(this);
    refreshActive();
}

// Recomputes active-in-hierarchy for this subtree and runs the hooks of
// every object whose state flipped: all awakes first, then the enables.
void SceneObject::refreshActive() {
    Transform* p = transform_.parent();
    bool parentActive = p ? p->object()->activeInHierarchy_ : true;
    std::vector<SceneObject*> changed;
    collectChanged(this, parentActive, changed);
    if (changed.empty()) return;
    // An object is active only under an active parent, so one pass flips every object the same way
    // and the first entry speaks for all.
    bool nowActive = changed.front()->activeInHierarchy_;
    if (nowActive) {
        if (BuildScope::building()) {
            for (auto* o : changed)
                for (auto& c : o->components_) BuildScope::queue(c.get());
            return;
        }
        // An awake hook may switch off or destroy other objects, so the list holds Refs and tests
        // each again before use.
        std::vector<Ref<Component>> comps;
        for (auto* o : changed)
            for (auto& c : o->components_) comps.emplace_back(c.get());
        for (auto& c : comps)
            if (c && c->object()->activeInHierarchy_) c->runAwake();
        for (auto& c : comps)
            if (c) c->runEnable();
    } else {
        for (auto* o : changed)
            for (auto& c : o->components_) c->runDisable();
    }
}

void SceneObject::collectChanged(SceneObject* o, bool parentActive, std::vector<SceneObject*>& changed) {
    bool now = o->activeSelf_ && parentActive;
    // Nothing below an unchanged object can change either. With B switched off under A, turning A
    // off records A but neither B nor its children.
    if (now == o->activeInHierarchy_) return;
    o->activeInHierarchy_ = now;
    changed.push_back(o);
    for (auto* c : o->transform_.children()) collectChanged(c->object(), now, changed);
}

void SceneObject::teardown() {
    if (tornDown_) return;
    tornDown_ = true;
    for (auto* c : transform_.children()) c->object()->teardown();
    // Two passes, so every component here is disabled before the first destroy hook runs.
    for (auto& c : components_) c->runDisable();
    for (auto& c : components_) c->runDestroy();
}

}  // namespace engine
