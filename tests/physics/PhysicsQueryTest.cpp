#include <gtest/gtest.h>

#include "physics/PhysicsTestSupport.h"

using namespace engine;
using namespace physics_test;
using testing_support::HeadlessEngine;

namespace {
using PhysicsQuery = PhysicsTest;

std::vector<std::string> names(const std::vector<Collider*>& hits) {
    std::vector<std::string> out;
    for (auto* c : hits) out.push_back(c->object()->name());
    return out;
}

TEST_F(PhysicsQuery, OverlapCircleFiltersByLayerAndTriggerInCreationOrder) {
    std::vector<SceneObject*> objs;
    HeadlessEngine eng([&](Scene&) {
        // Created in this order; placed so that creation order differs from distance.
        auto add = [&](const char* name, Vec2 at, int layer, bool trigger) {
            SceneObject* o = makeBody(name, at, Kind::Dynamic, 0.5f, trigger);
            o->setLayer(layer);
            objs.push_back(o);
        };
        add("FarEnemy", {2.9f, 0}, 5, false);  // reaches 2.4..3.4: overlaps r 2.5
        add("NearEnemy", {1, 0}, 5, false);
        add("Bullet", {0, 1}, 6, true);
        add("Player", {0, 0}, 7, false);
        add("OutOfReach", {3.1f, 0}, 5, false);  // 2.6..3.6: beyond r 2.5
        add("Inactive", {0.5f, 0}, 5, false);
        add("Off", {-0.5f, 0}, 5, false);
        objs[5]->setActive(false);
        objs[6]->getComponent<Collider>()->setEnabled(false);
    });
    eng.frames(1);  // the scene loads; no step has run, so nothing was pushed apart
    auto& w = PhysicsWorld::instance();
    using V = std::vector<std::string>;
    EXPECT_EQ(names(w.overlapCircle({0, 0}, 2.5f, 1u << 5)), (V{"FarEnemy", "NearEnemy"}));
    EXPECT_EQ(names(w.overlapCircle({0, 0}, 2.5f, (1u << 5) | (1u << 6))), (V{"FarEnemy", "NearEnemy", "Bullet"}));
    EXPECT_EQ(names(w.overlapCircle({0, 0}, 2.5f, ~0u, false)), (V{"FarEnemy", "NearEnemy", "Player"}));
    EXPECT_EQ(names(w.overlapCircle({0, 0}, 2.5f, 0)), V{});
    // A layer change is seen at once; a body switched off is not found.
    objs[3]->setLayer(5);
    objs[1]->getComponent<Rigidbody>()->setSimulated(false);
    EXPECT_EQ(names(w.overlapCircle({0, 0}, 2.5f, 1u << 5)), (V{"FarEnemy", "Player"}));
    // A teleported body is found where it went, before any step.
    objs[4]->getComponent<Rigidbody>()->setPosition({0, -1});
    EXPECT_EQ(names(w.overlapCircle({0, 0}, 2.5f, 1u << 5)), (V{"FarEnemy", "Player", "OutOfReach"}));
}

}  // namespace
