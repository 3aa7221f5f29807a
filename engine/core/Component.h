#pragma once
#include <memory>

namespace engine {

class SceneObject;
class Transform;
class Component;
class CloneMap;

// Engine-internal access to the lifecycle runners.
struct SceneObjectAccess {
    static void awake(Component* c);
    static void enable(Component* c);
};

// Something attached to a scene object. Lifecycle hooks (all optional):
//  awake      once, when the object is first active in the hierarchy after it
//             was built (a template copy or scene is built whole before any
//             awake runs, so references set by the builder are in place);
//  onEnable   after awake, and whenever the component becomes enabled while its
//             object is active in the hierarchy (or the object becomes active);
//  onDisable  when it stops being enabled-and-active (also before destruction);
//  onDestroy  once, when the object is destroyed or its scene unloads, after
//             onDisable; only for components that had awoken.
//
// Cloning (SceneObject::clone): each component type says how it clones by
// overriding clone() and remapReferences(). A clone is a copy of the current
// state with a fresh life: it wakes, enables and starts like a new component,
// its routines are not copied, and actions set by code (listeners, callbacks)
// stay with the original, since they were written for it. References into
// the cloned subtree are pointed at the clone's counterparts; references
// outside it stay as they are. A type that keeps the default cannot be
// cloned: the clone goes without it and says so in an error line.
class Component {
public:
    virtual ~Component();
    Component& operator=(const Component&) = delete;

    // A copy of this component for the clone of its object; null when the type
    // cannot be cloned. Most types: `return cloneOf(*this);`.
    virtual std::unique_ptr<Component> clone() const { return nullptr; }
    // Called on the copy once the whole subtree is cloned.
    virtual void remapReferences(const CloneMap&) {}

    SceneObject* object() const { return owner_; }
    Transform& transform() const;
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    std::weak_ptr<void> lifeToken() const { return token_; }

protected:
    Component() = default;
    // A copy keeps the enabled flag only: owner, identity and life start afresh.
    Component(const Component& other) : enabled_(other.enabled_) {}
    template <class T>
    static std::unique_ptr<Component> cloneOf(const T& self) {
        return std::unique_ptr<Component>(new T(self));
    }
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    // Engine bookkeeping that must run even when a subclass overrides the hooks.
    virtual void engineEnable() {}
    virtual void engineDisable() {}
    virtual void engineDestroy() {}

private:
    friend class SceneObject;
    friend struct SceneObjectAccess;
    void runAwake();
    void runEnable();
    void runDisable();
    void runDestroy();

    SceneObject* owner_ = nullptr;
    std::shared_ptr<int> token_ = std::make_shared<int>(0);
    bool enabled_ = true;
    bool awoken_ = false;
    bool enableCalled_ = false;
    bool destroyed_ = false;
    bool doomed_ = false;  // removal requested, done at the end of the frame
};

}  // namespace engine
