// The grid solver of TestPhysics: nothing here touches a scene object except
// the node a resolved circle is moved to, when it has one.
#include <cmath>

#include "Tools/TestPhysics.h"
#include "engine/core/Transform.h"

namespace Quillbrook::Mirelight {

namespace {
constexpr float kTiny = 0.00001f;

engine::Vec2 unitOrZero(engine::Vec2 v) {
    const float len = std::sqrt(v.x * v.x + v.y * v.y);
    return len < kTiny ? engine::Vec2{} : engine::Vec2{v.x / len, v.y / len};
}
}  // namespace

engine::Vec2 TestPhysics::GridPoint(engine::Vec2 pos, engine::Vec2 target) {
    // 42 x 28 units around the target, mirrored: x grows to the left, y downward.
    return {(target.x - pos.x) / kCellSize + kGridWidth * 0.5f, (target.y - pos.y) / kCellSize + kGridHeight * 0.5f};
}

void TestPhysics::Move(engine::Vec2 target, float dt) {
    for (CollisionData& c : List) {
        engine::Vec2 d = unitOrZero({target.x - c.pos.x, target.y - c.pos.y});
        c.vec = d * (c.power * dt);
        if (c.isInvers) {
            c.vec = c.vec * -1.0f;
            c.isInvers = false;
        }
    }
}

void TestPhysics::ClearGrid() {
    for (CollisionGrid& cell : grid) cell.count = 0;
}

void TestPhysics::Insert(CollisionData& c, engine::Vec2 target) {
    // Cells by floor, not by dropping the fraction: toward zero would put the
    // band just outside the low edges into cell 0, and a circle of column or
    // row 0 would scan that cell twice and record its contacts twice.
    const engine::Vec2 g = GridPoint(c.pos, target);
    const int x = static_cast<int>(std::floor(g.x)), y = static_cast<int>(std::floor(g.y));
    if (!InGrid(x, y)) return;
    CollisionGrid& cell = Cell(x, y);
    if (cell.count >= kCellCapacity) {
        ++overflow;
        return;
    }
    cell.array[static_cast<size_t>(cell.count++)] = &c;
}

void TestPhysics::Record(CollisionData& to, CollisionData& other, float q) {
    if (to.hitCount >= kMaxContacts) return;
    to.hitList[static_cast<size_t>(to.hitCount++)] = {&other, q};
}

void TestPhysics::Examine(CollisionData& a, engine::Vec2 target) {
    const engine::Vec2 g = GridPoint(a.pos, target);
    const int cx = static_cast<int>(std::floor(g.x)), cy = static_cast<int>(std::floor(g.y));
    for (int x = cx - 1; x <= cx + 1; ++x)
        for (int y = cy - 1; y <= cy + 1; ++y) {
            if (!InGrid(x, y)) continue;
            CollisionGrid& cell = Cell(x, y);
            for (int s = 0; s < cell.count; ++s) {
                CollisionData* b = cell.array[static_cast<size_t>(s)];
                if (!b) continue;
                if (b == &a) {
                    // Later circles no longer see this one: each pair is
                    // examined once, by whichever of the two comes first.
                    cell.array[static_cast<size_t>(s)] = nullptr;
                    continue;
                }
                const float dx = a.pos.x - b->pos.x, dy = a.pos.y - b->pos.y;
                const float q = dx * dx + dy * dy;
                const float reach = a.radius + b->radius;
                if (q < reach * reach) {
                    Record(a, *b, q);
                    Record(*b, a, q);
                }
            }
        }
}

void TestPhysics::Resolve(CollisionData& a) {
    engine::Vec2 offset{};
    for (int k = 0; k < a.hitCount; ++k) {
        const CollisionRecieveData& hit = a.hitList[static_cast<size_t>(k)];
        const CollisionData& b = *hit.collision;
        const float d = std::sqrt(hit.length);
        // A distance against a distance (the recorded length is squared).
        if (d > maxLength) maxLength = d;
        const engine::Vec2 u = unitOrZero({a.pos.x - b.pos.x, a.pos.y - b.pos.y});
        // Each of the two steps back by half of what they overlap (the other
        // half is the other circle's, from its own list), so a pair that
        // barely touches barely moves and a deep one comes apart. The rest of
        // this frame's move no longer runs into the other circle: without
        // that, a crowd all heading for one point keeps pressing its middle
        // together faster than one pass a sub-step can push it apart.
        offset += u * ((a.radius + b.radius - d) * 0.5f);
        const float into = a.vec.x * u.x + a.vec.y * u.y;
        if (into < 0) a.vec += u * -into;
    }
    a.pos += offset;
    if (a.t) a.t->setLocalPosition({a.pos.x, a.pos.y, 0});
}

void TestPhysics::SubStep(engine::Vec2 target) {
    ClearGrid();
    for (CollisionData& c : List) {
        c.oldPos = c.pos;
        c.hitCount = 0;
        c.pos += c.vec * (1.0f / PHYSICS_COUNT);
        Insert(c, target);
    }
    for (CollisionData& a : List) {
        Examine(a, target);
        Resolve(a);
    }
}

TestPhysics::Overlap TestPhysics::LargestOverlap(engine::Vec2 target, bool onGridOnly) const {
    auto onGrid = [&](const CollisionData& c) {
        const engine::Vec2 g = GridPoint(c.pos, target);
        return InGrid(static_cast<int>(std::floor(g.x)), static_cast<int>(std::floor(g.y)));
    };
    Overlap o;
    for (size_t i = 0; i < List.size(); ++i)
        for (size_t j = i + 1; j < List.size(); ++j) {
            const CollisionData &a = List[i], &b = List[j];
            if (onGridOnly && !(onGrid(a) && onGrid(b))) continue;
            const float dx = a.pos.x - b.pos.x, dy = a.pos.y - b.pos.y;
            const float reach = a.radius + b.radius;
            if (dx * dx + dy * dy >= reach * reach) continue;
            const float depth = reach - std::sqrt(dx * dx + dy * dy);
            ++o.pairs;
            if (depth > o.depth) {
                o.depth = depth;
                o.ratio = depth / std::min(a.radius, b.radius);
            }
        }
    return o;
}

}  // namespace Quillbrook::Mirelight
