/*
 * Finds, once per physics step, what each collider in its own list touches and reports those
 * contacts to the world's contact table. A collider's position in the list is its age, and the
 * collider also stores that position itself, so code that moves entries must update both. A step
 * first collects the touching pairs within the list, sorted newest first, then walks the list from
 * newest to oldest, querying Box2D's fixtures for each collider before reporting its pairs. Both
 * passes must agree on that order.
 */
#include "engine/physics/SensorTriggers.h"

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

// b2TestOverlap's answer. Two circles clearly apart or clearly overlapping
// are told from their centres (the same floats Box2D works from, with a
// margin far wider than its rounding); only a pair on the edge asks Box2D.
bool shapesTouch(const b2Shape& a, const b2Transform& xa, const b2Shape& b, const b2Transform& xb) {
    if (a.GetType() == b2Shape::e_circle && b.GetType() == b2Shape::e_circle) {
        const auto& ca = static_cast<const b2CircleShape&>(a);
        const auto& cb = static_cast<const b2CircleShape&>(b);
        const b2Vec2 d = b2Mul(xb, cb.m_p) - b2Mul(xa, ca.m_p);
        const float distance = d.Length();
        const float reach = ca.m_radius + cb.m_radius;
        // With a reach of 1 the margin near contact is about 0.000022, so only distances from
        // roughly 0.999978 to 1.000022 go on to Box2D.
        const float margin = 2e-6f + 1e-5f * (distance + reach);
        if (distance > reach + margin) return false;
        if (distance < reach - margin) return true;
    }
    return b2TestOverlap(&a, 0, &b, 0, xa, xb);
}

bool meets(const PhysicsWorld& world, const Collider& a, const Collider& b) {
    return world.layersCollide(a.filterLayer(), b.filterLayer());
}

// Box2D's fixtures under one trigger's box.
class FixturesAround : public b2QueryCallback {
public:
    FixturesAround(PhysicsWorld& world, Collider& trigger)
        : world_(world),
          trigger_(trigger),
          pose_(trigger.bodyTransform()),
          dynamic_(trigger.bodyDynamic()),
          mask_(world.layerMask(trigger.filterLayer())) {}

    // Returns true on every path, because false would end Box2D's query before the remaining
    // fixtures were reported.
    bool ReportFixture(b2Fixture* fixture) override {
        auto* other = reinterpret_cast<Collider*>(fixture->GetUserData().pointer);
        b2Body* body = fixture->GetBody();
        if (!other || !((mask_ >> other->filterLayer()) & 1u) || body == trigger_.body()) return true;
        if (!dynamic_ && body->GetType() != b2_dynamicBody) return true;
        // The query compares bounding boxes only, so the shapes themselves still have to be
        // tested.
        if (shapesTouch(*trigger_.shape(), pose_, *fixture->GetShape(), body->GetTransform()))
            world_.contacts().touch(other, &trigger_);
        return true;
    }

private:
    PhysicsWorld& world_;
    Collider& trigger_;
    const b2Transform& pose_;
    bool dynamic_;
    uint32_t mask_;
};

}  // namespace

void SensorTriggers::add(Collider* c) {
    c->looseSlot_ = static_cast<int>(entries_.size());
    entries_.push_back(c);
}

void SensorTriggers::remove(Collider* c) {
    if (c->looseSlot_ < 0) return;
    // Leaves a hole rather than erasing, so the other colliders' slots and their age order stay
    // valid.
    entries_[static_cast<size_t>(c->looseSlot_)] = nullptr;
    c->looseSlot_ = -1;
    // Compacts once holes exceed both 64 and half the list: 100 holes in 199 entries trigger it,
    // in 200 they do not.
    if (++holes_ > 64 && holes_ * 2 > entries_.size()) compact();
}

void SensorTriggers::renew(Collider* c) {
    if (c->looseSlot_ < 0) return;
    remove(c);
    add(c);
}

void SensorTriggers::compact() {
    // Survivors slide down in place and keep their order; n never passes the entry being read, so
    // nothing unread is overwritten.
    size_t n = 0;
    for (Collider* c : entries_)
        if (c) {
            c->looseSlot_ = static_cast<int>(n);
            entries_[n++] = c;
        }
    entries_.resize(n);
    holes_ = 0;
}

void SensorTriggers::collide(PhysicsWorld& world) {
    if (size() == 0) return;
    findPairs(world);
    b2World& box2d = world.world();
    // Advances through pairs_ once across the whole loop. A pair filed under a skipped entry would
    // block all later ones, so findPairs must leave out disabled bodies just as this loop does.
    size_t pair = 0;
    for (size_t i = entries_.size(); i-- > 0;) {
        Collider* c = entries_[i];
        if (!c || !c->bodyEnabled()) continue;
        b2AABB box;
        c->shape()->ComputeAABB(&box, c->bodyTransform(), 0);
        FixturesAround query(world, *c);
        box2d.QueryAABB(&query, box);
        // Then the older triggers it touches, as Box2D pairs a new proxy
        // with everything its box meets.
        for (; pair < pairs_.size() && pairs_[pair].newer == i; ++pair) world.contacts().touch(pairs_[pair].older, c);
    }
}

// The touching pairs of triggers, each under its newer trigger's entry.
void SensorTriggers::findPairs(PhysicsWorld& world) {
    pairs_.clear();
    uint32_t held = 0;  // layers the triggers stand on
    for (Collider* c : entries_)
        if (c) held |= 1u << c->filterLayer();
    boxes_.clear();
    for (size_t i = 0; i < entries_.size(); ++i) {
        Collider* c = entries_[i];
        // Skips early a trigger whose layer meets none of the layers held; the exact layer test
        // comes per pair.
        if (!c || !c->bodyEnabled() || !(world.layerMask(c->filterLayer()) & held)) continue;
        b2AABB box;
        c->shape()->ComputeAABB(&box, c->bodyTransform(), 0);
        boxes_.push_back({box.lowerBound.x, box.upperBound.x, box.lowerBound.y, box.upperBound.y, i});
    }
    if (boxes_.size() < 2) return;
    // Sweep along x: each box against those that start before it ends.
    std::sort(boxes_.begin(), boxes_.end(),
              [](const Box& a, const Box& b) { return a.x0 != b.x0 ? a.x0 < b.x0 : a.entry < b.entry; });
    for (size_t i = 0; i < boxes_.size(); ++i) {
        const Box& a = boxes_[i];
        // Sorted by left edge, the first box starting beyond a.x1 ends the search: for a box
        // spanning 0 to 2, one starting at 2 is tested, one at 2.1 stops it.
        for (size_t j = i + 1; j < boxes_.size() && boxes_[j].x0 <= a.x1; ++j) {
            const Box& b = boxes_[j];
            if (b.y0 > a.y1 || b.y1 < a.y0) continue;
            Collider* ca = entries_[a.entry];
            Collider* cb = entries_[b.entry];
            if (ca->sameBody(*cb) || !meets(world, *ca, *cb)) continue;
            if (!ca->bodyDynamic() && !cb->bodyDynamic()) continue;
            if (!shapesTouch(*ca->shape(), ca->bodyTransform(), *cb->shape(), cb->bodyTransform())) continue;
            // The higher entry is the newer: entries 3 and 7 are filed under 7, with 3 as the
            // older.
            if (a.entry > b.entry) pairs_.push_back({a.entry, b.entry, cb});
            else pairs_.push_back({b.entry, a.entry, ca});
        }
    }
    // Both keys descend to match collide's countdown: (7,3), (5,4), (7,6) become (7,6), (7,3),
    // (5,4).
    std::sort(pairs_.begin(), pairs_.end(), [](const Pair& a, const Pair& b) {
        return a.newer != b.newer ? a.newer > b.newer : a.olderEntry > b.olderEntry;
    });
}

void SensorTriggers::overlapCircle(Vec2 center, float radius, uint32_t layerMask, std::vector<Collider*>& out) const {
    b2CircleShape query;
    query.m_radius = radius;
    b2Transform xf;
    xf.Set(b2Vec2(center.x, center.y), 0);
    for (Collider* c : entries_) {
        if (!c || !c->bodyEnabled()) continue;
        const int layer = c->object()->layer();  // fresher than the step's copy, as for Box2D's
        // The range check comes before the shift, which is undefined for a negative count or one
        // of 32 and more.
        if (layer < 0 || layer >= 32 || !((layerMask >> layer) & 1u)) continue;
        if (shapesTouch(query, xf, *c->shape(), c->bodyTransform())) out.push_back(c);
    }
}

}  // namespace engine
