/*
 * Keeps the loaded scenes, their registered builders and the queues of work on them in one
 * process-wide state. Load and unload requests are only queued; applyPending carries them out in
 * order, and destroyPending likewise frees what was marked destroyed. The persistent scene is kept
 * apart from the others, so a single load leaves it alone. Listeners hear of each load after its
 * builder has finished and of each unload after the scene is gone.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>
#include <chrono>
#include <map>

#include "engine/core/BuildScope.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"

namespace engine {
namespace {
struct PendingOp {
    enum Kind { Single, Additive, Unload } kind;
    std::string name;
    // Null for requests made without a handle to wait on.
    std::shared_ptr<AsyncOperation> op;
};

struct ManagerState {
    std::map<std::string, SceneManager::Builder> builders;
    std::vector<std::unique_ptr<Scene>> scenes;  // loaded, in load order
    std::unique_ptr<Scene> persistent;
    Scene* active = nullptr;
    std::vector<Scene*> building;
    std::vector<PendingOp> pending;
    std::vector<SceneObject*> destroyQueue;
    // Checked references, because an owner can be gone before the queue is worked off.
    std::vector<Ref<SceneObject>> componentQueue;
    std::map<int, SceneManager::Listener> listeners;
    int nextListener = 1;
    // Starts at 1, as the persistent scene has handle 0.
    int nextHandle = 1;
    double lastBuildMs = 0;
};
ManagerState& st() {
    static ManagerState s;
    return s;
}

void notify(SceneManager::Event e, const std::string& name) {
    // Listeners may add or remove listeners while they are called. One removed during the round is
    // still called in it.
    auto copy = st().listeners;
    for (auto& [id, fn] : copy) fn(e, name);
}

void unloadScene(Scene* scene) {
    auto& s = st();
    // Copied because the erase below frees the scene, and the listeners need the name afterwards.
    std::string name = scene->name();
    scene->unload();
    s.scenes.erase(std::remove_if(s.scenes.begin(), s.scenes.end(), [&](auto& p) { return p.get() == scene; }),
                   s.scenes.end());
    // The oldest remaining scene takes over, or none.
    if (s.active == scene) s.active = s.scenes.empty() ? nullptr : s.scenes.front().get();
    notify(SceneManager::Event::Unloaded, name);
}

void buildScene(const std::string& name, bool makeActive) {
    auto& s = st();
    auto it = s.builders.find(name);
    if (it == s.builders.end()) {
        Log::error("Scene '" + name + "' is not registered");
        return;
    }
    // The scene joins the list before its builder runs, so the builder can already find it by
    // name. The raw pointer stays good when the list grows, since only the owning pointers move.
    s.scenes.push_back(std::make_unique<Scene>(name, s.nextHandle++, false));
    Scene* scene = s.scenes.back().get();
    scene->setLoaded(true);
    // An additive load becomes active only when nothing else is.
    if (makeActive || !s.active) s.active = scene;
    SceneManager::Builder builder = it->second;  // copy: a builder may register scenes
    const auto started = std::chrono::steady_clock::now();
    {
        BuildScope scope;
        // A stack, so that creationScene gives the innermost scene being built; the pop restores
        // the one before.
        s.building.push_back(scene);
        builder(*scene);
        s.building.pop_back();
    }
    s.lastBuildMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    notify(SceneManager::Event::Loaded, name);
}
}  // namespace

void SceneManager::registerScene(const std::string& name, Builder builder) { st().builders[name] = std::move(builder); }
bool SceneManager::hasScene(const std::string& name) { return st().builders.count(name) > 0; }
double SceneManager::lastBuildMilliseconds() { return st().lastBuildMs; }

// Nothing is loaded yet when this returns: isLoaded keeps its old answer until applyPending has
// run.
void SceneManager::loadScene(const std::string& name) { st().pending.push_back({PendingOp::Single, name, nullptr}); }
void SceneManager::loadSceneAdditive(const std::string& name) {
    st().pending.push_back({PendingOp::Additive, name, nullptr});
}
std::shared_ptr<AsyncOperation> SceneManager::loadSceneAsync(const std::string& name, bool additive) {
    auto op = std::make_shared<AsyncOperation>();
    st().pending.push_back({additive ? PendingOp::Additive : PendingOp::Single, name, op});
    return op;
}
std::shared_ptr<AsyncOperation> SceneManager::unloadSceneAsync(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    st().pending.push_back({PendingOp::Unload, name, op});
    return op;
}

bool SceneManager::isLoaded(const std::string& name) { return sceneByName(name) != nullptr; }
Scene* SceneManager::activeScene() { return st().active; }
void SceneManager::setActiveScene(Scene* scene) {
    // Null, an unloaded scene and the persistent one are ignored, and the active scene stays as it
    // was.
    if (scene && scene->isLoaded() && !scene->isPersistent()) st().active = scene;
}
Scene* SceneManager::sceneByName(const std::string& name) {
    // The same name can be loaded more than once; the earliest load wins.
    for (auto& p : st().scenes)
        if (p->name() == name) return p.get();
    return nullptr;
}
std::vector<Scene*> SceneManager::loadedScenes() {
    std::vector<Scene*> out;
    for (auto& p : st().scenes) out.push_back(p.get());
    if (st().persistent) out.push_back(st().persistent.get());
    return out;
}
Scene* SceneManager::persistentScene() {
    auto& s = st();
    // Made on first use and kept until unloadAll, after which the next call makes a new one.
    if (!s.persistent) {
        s.persistent = std::make_unique<Scene>("DontDestroyOnLoad", 0, true);
        s.persistent->setLoaded(true);
    }
    return s.persistent.get();
}
void SceneManager::dontDestroyOnLoad(SceneObject* object) {
    if (!object) return;
    // The whole tree moves, even when a child is passed, so parent and child never end up in
    // different scenes.
    SceneObject* root = object->transform().root()->object();
    persistentScene()->adopt(root);
}

SceneObject* SceneManager::findObject(const std::string& name) {
    for (Scene* s : loadedScenes())
        if (auto* o = s->find(name)) return o;
    return nullptr;
}

int SceneManager::addListener(Listener listener) {
    // Ids count up and are not reused, so a stale id cannot remove a later listener.
    int id = st().nextListener++;
    st().listeners[id] = std::move(listener);
    return id;
}
void SceneManager::removeListener(int id) { st().listeners.erase(id); }

Scene* SceneManager::creationScene() {
    auto& s = st();
    if (!s.building.empty()) return s.building.back();
    if (s.active) return s.active;
    // Nothing loaded yet: objects made by start-up code live on.
    return persistentScene();
}

void SceneManager::applyPending() {
    // Taken out first: requests made by builders, hooks or listeners during this pass wait for the
    // next call instead of growing the list under the loop.
    auto ops = std::move(st().pending);
    st().pending.clear();
    for (auto& op : ops) {
        switch (op.kind) {
        case PendingOp::Single: {
            // Pointers are gathered beforehand because unloadScene erases from the list being
            // read.
            std::vector<Scene*> old;
            for (auto& p : st().scenes) old.push_back(p.get());
            for (Scene* sc : old) unloadScene(sc);
            buildScene(op.name, true);
            break;
        }
        case PendingOp::Additive: buildScene(op.name, false); break;
        case PendingOp::Unload:
            if (Scene* sc = sceneByName(op.name)) unloadScene(sc);
            else Log::error("Scene '" + op.name + "' is not loaded");
            break;
        }
        // Means that the request has been dealt with, not that it succeeded: it is also set after
        // an unknown scene name was logged.
        if (op.op) op.op->isDone = true;
    }
}

void SceneManager::queueDestroy(SceneObject* object) { st().destroyQueue.push_back(object); }

void SceneManager::queueComponentDestroy(SceneObject* owner) { st().componentQueue.emplace_back(owner); }

void SceneManager::destroyPending() {
    auto comps = std::move(st().componentQueue);
    st().componentQueue.clear();
    for (auto& o : comps)
        if (o) o->removeDestroyedComponents();
    // The queue only signals that there is work. Its pointers are not followed; removeDestroyed
    // finds the objects by their own marks.
    if (st().destroyQueue.empty()) return;
    // Cleared before the pass, so that an object destroyed by a hook during it queues anew and
    // gets the next pass.
    st().destroyQueue.clear();
    for (Scene* s : loadedScenes()) s->removeDestroyed();
}

bool SceneManager::hasPending() { return !st().pending.empty(); }

void SceneManager::unloadAll() {
    auto& s = st();
    while (!s.scenes.empty()) unloadScene(s.scenes.back().get());
    if (s.persistent) {
        // Last of the scenes, so its objects are still there while the others unload.
        s.persistent->unload();
        s.persistent.reset();
    }
    // Dropped after the unloading, which may itself have queued more; raw pointers left in the
    // destroy queue would outlive their objects.
    s.pending.clear();
    s.destroyQueue.clear();
    s.componentQueue.clear();
    s.active = nullptr;
}

void SceneManager::clearRegistry() {
    // Scenes go before their builders. Listeners stay registered and hear these unloads.
    unloadAll();
    st().builders.clear();
}

}  // namespace engine
