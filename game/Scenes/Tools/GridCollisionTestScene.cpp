#include "Scenes/Tools/GridCollisionTestScene.h"

#include "Tools/TestPhysics.h"
#include "engine/core/Prefab.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"

namespace Quillbrook::Mirelight {
namespace {
using namespace engine;

// One circle: a white disc of radius 0.5 that TestPhysics tints and scales.
void buildCircle(SceneObject& root) { root.addComponent<SpriteRenderer>(SpriteLibrary::get("test_circle")); }

void buildScene(Scene&) {
    auto* camObj = SceneObject::create("Main Camera");
    camObj->setTag("MainCamera");
    camObj->transform().setLocalPosition({0, 0, -10});
    auto* cam = camObj->addComponent<Camera>();
    // The whole 42 x 28 grid with a margin, on any window shape of 3:2 or wider.
    cam->setOrthographicSize(16);
    cam->setBackgroundColor({0.06f, 0.06f, 0.09f, 1});

    // The grid's extent, faintly: circles beyond it collide with no one.
    auto* area = SceneObject::create("GridArea");
    const Sprite white = SpriteLibrary::white();
    auto* sr = area->addComponent<SpriteRenderer>(white);
    sr->setColor({0.3f, 0.35f, 0.5f, 0.18f});
    sr->setSortingOrder(-10);
    const Vec2 size = white.worldSize();
    if (size.x > 0 && size.y > 0)
        area->transform().setLocalScale({TestPhysics::kGridWidth * TestPhysics::kCellSize / size.x,
                                         TestPhysics::kGridHeight * TestPhysics::kCellSize / size.y, 1});

    auto* test = SceneObject::create("TestPhysics")->addComponent<TestPhysics>();
    test->m_template = Prefab::named("TestPhysicsCircle");
}
}  // namespace

void registerGridCollisionTestScene() {
    Prefab::registerPrefab("TestPhysicsCircle", buildCircle);
    SceneManager::registerScene("TestPhysics", buildScene);
}

}  // namespace Quillbrook::Mirelight
