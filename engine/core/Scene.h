#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine {

class SceneObject;

// One loaded scene: it owns its objects and frees them when it unloads.
class Scene {
public:
    Scene(std::string name, int handle, bool persistent);
    ~Scene();

    const std::string& name() const { return name_; }
    int handle() const { return handle_; }
    bool isPersistent() const { return persistent_; }
    bool isLoaded() const { return loaded_; }
    const std::vector<SceneObject*>& roots() const { return roots_; }
    size_t objectCount() const { return objects_.size(); }
    // The first object of that name, active ones only unless asked (depth first).
    SceneObject* find(const std::string& name, bool includeInactive = false) const;

    // Engine side.
    SceneObject* addObject(std::unique_ptr<SceneObject> object);
    void adopt(SceneObject* object);  // moves an object and its subtree here
    void onParentChanged(SceneObject* object);
    int rootIndexOf(const SceneObject* object) const;
    void removeDestroyed();  // frees objects marked destroyed
    void unload();           // teardown and free everything
    void setLoaded(bool loaded) { loaded_ = loaded; }

private:
    std::unique_ptr<SceneObject> release(SceneObject* object);

    std::string name_;
    int handle_;
    bool persistent_;
    bool loaded_ = false;
    std::vector<std::unique_ptr<SceneObject>> objects_;
    std::vector<SceneObject*> roots_;
};

}  // namespace engine
