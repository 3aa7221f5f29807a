#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace engine {

// Progress of a scene load or unload that completes on a later frame.
struct AsyncOperation {
    bool isDone = false;
};

// Scenes are registered by name with a builder and loaded by name. Loads and
// unloads requested during a frame take effect at the start of the next one.
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;
    enum class Event { Loaded, Unloaded };
    using Listener = std::function<void(Event, const std::string& sceneName)>;

    static void registerScene(const std::string& name, Builder builder);
    static bool hasScene(const std::string& name);
    // How long the builder of the scene loaded last ran.
    static double lastBuildMilliseconds();
    // Single: every loaded scene but the persistent one unloads first.
    static void loadScene(const std::string& name);
    static void loadSceneAdditive(const std::string& name);
    static std::shared_ptr<AsyncOperation> loadSceneAsync(const std::string& name, bool additive = true);
    static std::shared_ptr<AsyncOperation> unloadSceneAsync(const std::string& name);

    static bool isLoaded(const std::string& name);
    static Scene* activeScene();
    static void setActiveScene(Scene* scene);
    static Scene* sceneByName(const std::string& name);
    static std::vector<Scene*> loadedScenes();  // the persistent scene last
    static Scene* persistentScene();
    // Moves a root object (and its subtree) into the persistent scene.
    static void dontDestroyOnLoad(SceneObject* object);

    // The first active object of that name in the loaded scenes.
    static SceneObject* findObject(const std::string& name);
    template <class T>
    static T* findComponent(bool includeInactive = false) {
        for (Scene* s : loadedScenes())
            for (SceneObject* r : s->roots())
                if (auto* c = r->getComponentInChildren<T>(includeInactive)) return c;
        return nullptr;
    }
    template <class T>
    static std::vector<T*> findComponents(bool includeInactive = false) {
        std::vector<T*> out;
        for (Scene* s : loadedScenes())
            for (SceneObject* r : s->roots()) {
                auto v = r->getComponentsInChildren<T>(includeInactive);
                out.insert(out.end(), v.begin(), v.end());
            }
        return out;
    }

    static int addListener(Listener listener);
    static void removeListener(int id);

    // Engine side.
    static Scene* creationScene();  // the scene being built, else the active one
    static void applyPending();     // frame step 2
    static void destroyPending();   // frame step 8
    static void queueDestroy(SceneObject* object);
    static void queueComponentDestroy(SceneObject* owner);
    static bool hasPending();
    static void unloadAll();      // at exit, persistent scene included
    static void clearRegistry();  // tests
};

}  // namespace engine
