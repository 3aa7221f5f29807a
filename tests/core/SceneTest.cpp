/*
 * Puts scene loading, prefabs, object references and transforms through their paces on a
 * HeadlessEngine. The callback given to the engine fills its starting scene, and frames() then
 * moves time on. Loads, unloads and destruction are deferred, so a test asks for the change, runs
 * a frame and only then checks the outcome. Scenes and prefabs are registered by name through
 * static calls, which may come before the engine exists.
 */
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "support/HeadlessEngine.h"

using namespace engine;
using testing_support::HeadlessEngine;

namespace {
struct Marker : Behaviour {
    // Shared by all Markers, so a test that reads it has to zero it first.
    static inline int destroyed = 0;
    int awakeSeen = -1;
    int* wiredByBuilder = nullptr;
    // Takes a snapshot at the moment of the call: 42 if the builder had already set the pointer,
    // -1 if awake ran too early.
    void awake() override { awakeSeen = wiredByBuilder ? *wiredByBuilder : -1; }
    void onDestroy() override { ++destroyed; }
};
// Has static storage, so the pointer handed to prefab copies stays valid for as long as they live.
int g_wire = 42;
}  // namespace

TEST(CoreScene, SingleLoadReplacesAddedLoadKeepsAndPersistentSurvives) {
    SceneManager::registerScene("CoreA", [](Scene&) { SceneObject::create("InA")->addComponent<Marker>(); });
    SceneManager::registerScene("CoreB", [](Scene&) { SceneObject::create("InB"); });
    HeadlessEngine eng([](Scene&) {
        auto* keep = SceneObject::create("Keeper");
        SceneManager::dontDestroyOnLoad(keep);
    });
    eng.frames(1);
    SceneManager::loadSceneAdditive("CoreA");
    EXPECT_FALSE(SceneManager::isLoaded("CoreA")) << "loads take effect next frame";
    eng.frames(1);
    EXPECT_TRUE(SceneManager::isLoaded("CoreA"));
    EXPECT_TRUE(SceneManager::isLoaded(eng.sceneName()));
    EXPECT_EQ(SceneManager::activeScene()->name(), eng.sceneName());

    // The second argument makes this load additive: CoreA and its Marker are still there when the
    // count is zeroed below.
    auto op = SceneManager::loadSceneAsync("CoreB", true);
    EXPECT_FALSE(op->isDone);
    eng.frames(1);
    EXPECT_TRUE(op->isDone);
    EXPECT_NE(SceneManager::findObject("InB"), nullptr);

    // From here only InA's Marker can be counted. Had the additive load already destroyed it, the
    // final count would be 0 instead of 1.
    Marker::destroyed = 0;
    SceneManager::loadScene("CoreB");
    eng.frames(1);
    EXPECT_FALSE(SceneManager::isLoaded("CoreA"));
    EXPECT_FALSE(SceneManager::isLoaded(eng.sceneName()));
    EXPECT_EQ(Marker::destroyed, 1);
    EXPECT_EQ(SceneManager::activeScene()->name(), "CoreB");
    EXPECT_NE(SceneManager::findObject("Keeper"), nullptr) << "persistent objects survive";

    auto un = SceneManager::unloadSceneAsync("CoreB");
    eng.frames(1);
    EXPECT_TRUE(un->isDone);
    EXPECT_FALSE(SceneManager::isLoaded("CoreB"));
}

TEST(CoreScene, UnknownSceneIsAnErrorNotACrash) {
    HeadlessEngine eng([](Scene&) {});
    // Drops earlier messages, so that the single error counted below must come from this load.
    Log::clear();
    SceneManager::loadScene("NoSuchScene");
    eng.frames(1);
    ASSERT_EQ(Log::errors().size(), 1u);
    EXPECT_NE(Log::errors()[0].find("NoSuchScene"), std::string::npos);
}

TEST(CoreScene, PrefabCopiesAreBuiltWholeBeforeAwakeAndKeepIdentity) {
    const Prefab* p = Prefab::registerPrefab("CoreMarker", [](SceneObject& root) {
        auto* m = root.addComponent<Marker>();
        m->wiredByBuilder = &g_wire;  // set after addComponent: awake must still see it
        SceneObject::create("Child", &root.transform());
    });
    // Even a null builder gives back the same pointer. The next call supplies a usable builder
    // again before anything is instantiated.
    EXPECT_EQ(Prefab::registerPrefab("CoreMarker", nullptr), p) << "re-registering keeps the identity";
    Prefab::registerPrefab("CoreMarker", [](SceneObject& root) {
        auto* m = root.addComponent<Marker>();
        m->wiredByBuilder = &g_wire;
        SceneObject::create("Child", &root.transform());
    });
    EXPECT_EQ(Prefab::find("CoreMarker"), p);
    HeadlessEngine eng([](Scene&) { SceneObject::create("Parent"); });
    eng.frames(1);
    SceneObject* parent = SceneManager::findObject("Parent");
    SceneObject* copy = p->instantiate(Vec3{3, 4, 0}, &parent->transform());
    EXPECT_EQ(copy->transform().parent(), &parent->transform());
    EXPECT_EQ(copy->transform().position(), (Vec3{3, 4, 0}));
    // 42 shows that awake waited for the whole builder; run from inside addComponent it would have
    // left -1.
    EXPECT_EQ(copy->getComponent<Marker>()->awakeSeen, 42);
    EXPECT_NE(copy->transform().find("Child"), nullptr);
    Log::setEcho(false);
    EXPECT_EQ(Prefab::find("Nope"), nullptr);
}

TEST(CoreScene, RefsReadNullAfterDestructionAndHierarchyQueriesWork) {
    HeadlessEngine eng([](Scene&) {
        auto* root = SceneObject::create("Root");
        auto* mid = SceneObject::create("Mid", &root->transform());
        auto* leaf = SceneObject::create("Leaf", &mid->transform());
        leaf->addComponent<Marker>();
        // Only Mid is switched off, so Leaf is inactive through its parent alone. The lookups
        // below must respect that inherited state.
        mid->setActive(false);
    });
    eng.frames(1);
    SceneObject* root = SceneManager::findObject("Root");
    EXPECT_EQ(SceneManager::findObject("Leaf"), nullptr) << "inactive objects are not found by name";
    EXPECT_EQ(root->getComponentInChildren<Marker>(), nullptr);
    // Passing true includes inactive objects; without it the same search has just returned null.
    Marker* m = root->getComponentInChildren<Marker>(true);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(SceneManager::findComponent<Marker>(true), m);
    // The upward search begins at the object itself, so Leaf's own Marker is the answer.
    EXPECT_EQ(m->object()->getComponentInParent<Marker>(true), m);
    Ref<Marker> ref(m);
    EXPECT_TRUE(ref);
    // Destroying Root takes Leaf and its Marker along, which is what clears the reference.
    SceneObject::destroy(root);
    EXPECT_TRUE(ref) << "destruction is deferred to the end of the frame";
    eng.frames(1);
    EXPECT_FALSE(ref);
}

TEST(CoreScene, TransformWorldPoseFollowsParents) {
    HeadlessEngine eng([](Scene&) {});
    auto* a = SceneObject::create("A");
    auto* b = SceneObject::create("B", &a->transform());
    a->transform().setLocalPosition({10, 0, 0});
    a->transform().setLocalRotation(90);
    a->transform().setLocalScale({2, 2, 1});
    b->transform().setLocalPosition({1, 0, 0});
    // Scale, then rotation, then offset: (1, 0) doubles to (2, 0), turns by 90 degrees to (0, 2)
    // and lands at (10, 2).
    Vec3 p = b->transform().position();
    EXPECT_NEAR(p.x, 10, 1e-4);
    EXPECT_NEAR(p.y, 2, 1e-4);
    // Sets a world position, so A's pose has to be undone: (-10, 0) from A turns back to (0, 10)
    // and halves to a local (0, 5).
    b->transform().setPosition({0, 0, 0});
    EXPECT_NEAR(b->transform().position().x, 0, 1e-4);
    EXPECT_NEAR(b->transform().position().y, 0, 1e-4);
    EXPECT_NEAR(b->transform().rotation(), 90, 1e-4);
    // With true the world pose is kept, so B's local values must take over the 90 degrees and the
    // scale of 2 it had from A.
    b->transform().setParent(nullptr, true);
    EXPECT_NEAR(b->transform().localRotation(), 90, 1e-4);
    EXPECT_NEAR(b->transform().localScale().x, 2, 1e-4);
}
