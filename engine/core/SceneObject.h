#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

// A node of a scene: name, tag, layer, active flag, transform and components.
class SceneObject {
public:
    SceneObject(std::string name, Scene* scene);
    ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    // Creates an object under parent (in the parent's scene), or a root object
    // in the scene being built (else the active scene) when parent is null.
    static SceneObject* create(const std::string& name, Transform* parent = nullptr);
    static SceneObject* create(const std::string& name, Scene* scene);
    // A clone of an object as it stands: name, tag, layer, active flag, local
    // pose, every component with its current state (each type says how it
    // clones, see Component) and the children likewise, references inside
    // the subtree pointing at the clone. It goes under parent as its last
    // child (null: a root object, like create). Awake and enable of the
    // copies wait until the whole clone is wired.
    static SceneObject* clone(const SceneObject& source, Transform* parent = nullptr);
    // Destroyed at the end of the frame, with its children.
    static void destroy(SceneObject* object);
    // Removes one component at the end of the frame (it is still found until then).
    static void destroyComponent(Component* component);

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(const std::string& tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = layer; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene* scene() const { return scene_; }
    bool isDestroyed() const { return destroyed_; }
    int64_t creationIndex() const { return creationIndex_; }
    std::weak_ptr<void> lifeToken() const { return token_; }
    int rootIndex() const;

    template <class T, class... Args>
    T* addComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto comp = std::unique_ptr<T>(new T(std::forward<Args>(args)...));
        T* raw = comp.get();
        attach(std::move(comp));
        return raw;
    }

    template <class T>
    T* getComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // Depth first, this object first; inactive objects only when asked.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* t = getComponent<T>()) return t;
        for (auto* c : transform_.children())
            if (auto* t = c->object()->template getComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) {
        std::vector<T*> out;
        collectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* getComponentInParent(bool includeInactive = false) {
        for (Transform* t = &transform_; t; t = t->parent()) {
            SceneObject* o = t->object();
            if (!includeInactive && !o->activeInHierarchy_) continue;
            if (auto* c = o->template getComponent<T>()) return c;
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // Changes whenever a component is added or removed (caches of components key on it).
    uint64_t componentVersion() const { return componentVersion_; }

private:
    friend class Transform;
    friend class Scene;
    friend class SceneManager;
    template <class T>
    void collectInChildren(std::vector<T*>& out, bool includeInactive) {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (auto* c : transform_.children()) c->object()->template collectInChildren<T>(out, includeInactive);
    }
    void attach(std::unique_ptr<Component> comp);
    static SceneObject* cloneTree(const SceneObject& source, Transform* parent, CloneMap& map,
                                  std::vector<Component*>& copies);
    void onParentChanged();
    void refreshActive();
    void wakeTree();
    void teardown();  // onDisable + onDestroy of every component, children first
    void removeDestroyedComponents();
    static void collectChanged(SceneObject* o, bool parentActive, std::vector<SceneObject*>& changed);

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyed_ = false;
    bool tornDown_ = false;
    bool componentsDoomed_ = false;
    Scene* scene_;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    std::shared_ptr<int> token_ = std::make_shared<int>(0);
    int64_t creationIndex_;
    uint64_t componentVersion_ = 0;
};

}  // namespace engine
