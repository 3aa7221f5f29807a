/*
 * Sets up a crowd of circles, steps it every frame and reports how well it stays apart. start
 * sizes the grid and fills List from the template; update aims at the main camera, or the origin
 * without one, calls Move once and then SubStep PHYSICS_COUNT times. ReportState measures the same
 * List against the current target, whenever the report asks for it.
 */
#include "Tools/TestPhysics.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Report.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace Quillbrook::Mirelight {

void TestPhysics::start() {
    // The saved frame rate stands: this scene measures the game as players run it.
    grid.assign(kGridWidth * kGridHeight, CollisionGrid{});
    // Registered ahead of the template check, so a scene without a template still has its report
    // section.
    engine::Report::setProvider("testPhysics", [this] { return ReportState(); });
    if (!m_template) {
        engine::Log::error("TestPhysics has no circle template");
        return;
    }
    List.clear();
    // The grid and the contact lists point into List: it must never reallocate.
    List.reserve(static_cast<size_t>(circleCount));
    for (int i = 0; i < circleCount; ++i) {
        CollisionData& c = List.emplace_back();
        c.obj = m_template->instantiate();
        c.t = &c.obj->transform();
        c.sr = c.obj->getComponent<engine::SpriteRenderer>();
        // The grid reaches only 21 units sideways and 14 up and down from the target, so many
        // circles start outside it and enter no cell until they come closer.
        c.pos = {engine::Random::range(-50.0f, 50.0f), engine::Random::range(-50.0f, 50.0f)};
        c.vec = {};
        const engine::Color tint{engine::Random::range(0.0f, 1.0f), engine::Random::range(0.0f, 1.0f),
                                 engine::Random::range(0.0f, 1.0f), 1};
        if (c.sr) c.sr->setColor(tint);
        c.power = engine::Random::range(3.0f, 8.0f);
        c.Scale = engine::Random::range(1.0f, 2.0f);
        // Radii end up between 0.5 and 1, so two circles touch only when less than 2 units apart.
        // That is one cell, which is why searching the 3 x 3 cells is enough; larger radii would
        // need larger cells.
        c.radius *= c.Scale;
        c.t->setLocalScale(c.t->localScale() * c.Scale);
        c.t->setLocalPosition({c.pos.x, c.pos.y, 0});
        c.hitList.assign(kMaxContacts, CollisionRecieveData{});
        c.hitCount = 0;
    }
}

void TestPhysics::update() {
    engine::Vec2 target{};
    if (const engine::Camera* cam = engine::Camera::main()) {
        const engine::Vec3 p = cam->transform().position();
        target = {p.x, p.y};
    }
    // Must come before the sub-steps, each of which applies a quarter of the move set here.
    Move(target, engine::Time::deltaTime());
    for (int i = 0; i < PHYSICS_COUNT; ++i) SubStep(target);
}

void TestPhysics::onDestroy() { engine::Report::removeProvider("testPhysics"); }

nlohmann::json TestPhysics::ReportState() const {
    engine::Vec2 target{};
    if (const engine::Camera* cam = engine::Camera::main())
        target = {cam->transform().position().x, cam->transform().position().y};
    int onGrid = 0;
    for (const CollisionData& c : List) {
        const engine::Vec2 g = GridPoint(c.pos, target);
        onGrid += InGrid(static_cast<int>(std::floor(g.x)), static_cast<int>(std::floor(g.y)));
    }
    // Each call walks all pairs, 719,400 for 1200 circles, so this belongs in a report and not in
    // a frame.
    const Overlap all = LargestOverlap(target, false), grid = LargestOverlap(target, true);
    return {{"circles", List.size()},
            {"onGrid", onGrid},
            {"overflow", overflow},
            {"maxLength", maxLength},
            {"largestOverlap", all.depth},
            {"largestOverlapOfRadius", all.ratio},
            {"overlappingPairs", all.pairs},
            {"onGridLargestOverlap", grid.depth},
            {"onGridLargestOverlapOfRadius", grid.ratio},
            {"onGridOverlappingPairs", grid.pairs}};
}

}  // namespace Quillbrook::Mirelight
