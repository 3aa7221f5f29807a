#include "engine/physics/CrowdSolver.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/SceneObject.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {
constexpr float kMaxMove = 2.0f;     // units per step, as Box2D allows
constexpr float kTouchSlop = 0.01f;  // pressed together is touching, as with Box2D's slop
constexpr int kMaxCells = 256;       // per side; a wider spread shares the border cells

float lengthOf(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

// The same as static_cast<int>(std::floor(v)), without the library call the
// baseline instruction set needs for floor.
int floorOf(float v) {
    const int i = static_cast<int>(v);
    return v < static_cast<float>(i) ? i - 1 : i;
}

// yes when keep, else no, bit for bit and without a branch.
float pick(bool keep, float yes, float no) {
    uint32_t y, n;
    std::memcpy(&y, &yes, 4);
    std::memcpy(&n, &no, 4);
    const uint32_t mask = 0u - static_cast<uint32_t>(keep);
    const uint32_t out = (y & mask) | (n & ~mask);
    float f;
    std::memcpy(&f, &out, 4);
    return f;
}
}  // namespace

void CrowdSolver::add(Rigidbody* body) {
    // The body carries its own place in members_, with -1 for none, so adding it twice has no
    // effect.
    if (body->crowdIndex_ >= 0) return;
    body->crowdIndex_ = static_cast<int>(members_.size());
    members_.push_back(body);
}

void CrowdSolver::remove(Rigidbody* body) {
    const int i = body->crowdIndex_;
    if (i < 0) return;
    // The last member fills the gap, so removal takes constant time but changes the members'
    // order.
    members_[i] = members_.back();
    members_[i]->crowdIndex_ = i;
    members_.pop_back();
    // Has to come last: when the body is itself the last member, the line that renumbers the moved
    // one has just written i into it.
    body->crowdIndex_ = -1;
}

CircleCollider* CrowdSolver::circleOf(const Rigidbody& body) {
    if (body.circleKnown_) return body.circle_;
    body.circle_ = nullptr;
    for (Collider* c : body.colliders_)
        if (c->inWorld())
            if (auto* circle = dynamic_cast<CircleCollider*>(c)) {
                body.circle_ = circle;
                break;
            }
    body.circleKnown_ = true;
    return body.circle_;
}

void CrowdSolver::step(float dt, PhysicsWorld& world) {
    ++steps_;
    meetsCrowd_ = 0;
    for (int l = 0; l < CollisionMatrix::kLayers; ++l)
        if ((world.crowdLayers() >> l) & 1u) meetsCrowd_ |= world.layerMask(l);
    gather(dt);
    gatherGuests(world);
    bin();
    relax(world);
    probe(world);
    for (size_t i = 0; i < circles_.size(); ++i) {
        const Circle& c = circles_[i];
        if (c.guest) {
            const Vec2 d = c.pos - c.offset;  // offset: where the guest's circle started
            if (d.x != 0 || d.y != 0)
                c.guest->SetTransform(c.guest->GetPosition() + b2Vec2(d.x, d.y), c.guest->GetAngle());
            continue;
        }
        Rigidbody& rb = *c.body;
        Transform& t = rb.transform();
        const Vec3 at = t.position();
        const Vec2 p = c.pos - c.offset;
        if (at.x != p.x || at.y != p.y) t.setPosition({p.x, p.y, at.z});
        t.hasChanged = false;
        // Where its circle now stands, while nothing moves or resizes it (see overlapCircle).
        rb.crowdStep_ = steps_;
        rb.crowdCircle_ = c.collider;
        rb.crowdCenter_ = c.pos;
        rb.crowdRadius_ = c.radius;
        rb.crowdShape_ = c.collider ? c.collider->shapeVersion_ : 0;
    }
}

// Moves every simulated member and takes its circle for the step.
void CrowdSolver::gather(float dt) {
    circles_.clear();
    for (Rigidbody* rb : members_) {
        if (!rb->simulated_) continue;
        Vec2 p = rb->transform().position().xy();
        Vec2 d;
        // A request replaces this step's velocity move and is used up at once. A target more than
        // 2 units away is therefore only approached, and the rest needs a new request.
        if (rb->moveRequested_) {
            // A request leaves no momentum: the velocity stays what it was.
            rb->moveRequested_ = false;
            d = rb->moveTarget_ - p;
        } else {
            if (!rb->kinematic_) rb->crowdVelocity_ += rb->force_ * (dt / rb->mass_);
            // Dividing by 1 + dt * drag slows the body without ever reversing it, however large a
            // positive drag is: with dt 0.02 and drag 5, a speed of 11 becomes 10.
            rb->crowdVelocity_ = rb->crowdVelocity_ * (1.0f / (1.0f + dt * rb->drag_));
            d = rb->crowdVelocity_ * dt;
        }
        // Forces last for one step, and are dropped even when a move request or a kinematic body
        // made no use of them.
        rb->force_ = {};
        // Shortens the move, not the velocity: a speed of 150 at dt 0.02 asks for 3 units and gets
        // 2, while the stored speed stays 150.
        if (const float len = lengthOf(d); len > kMaxMove) d = d * (kMaxMove / len);
        Circle c;
        c.body = rb;
        c.layer = rb->object()->layer();
        // An inverse mass of 0 gives a kinematic body no share of any push.
        c.inverseMass = rb->kinematic_ ? 0.0f : 1.0f / rb->mass_;
        if ((c.collider = circleOf(*rb))) {
            c.radius = c.collider->worldRadius();
            c.solid = !c.collider->isTrigger();
            c.offset = c.collider->worldCenter() - p;  // the circle's centre off the body's
        }
        c.pos = p + d + c.offset;
        circles_.push_back(c);
    }
    // Circles below this index are members and those from it on are guests; it leaves out members
    // that are not simulated.
    memberCount_ = circles_.size();
}

// The solid Box2D circles that meet the crowd take part in its relaxation.
void CrowdSolver::gatherGuests(const PhysicsWorld& world) {
    // Without members there is nothing for a guest to be pushed by.
    if (memberCount_ == 0) return;
    for (Collider* c : world.colliders()) {
        if (!c->fixture() || c->isTrigger() || !((meetsCrowd_ >> c->object()->layer()) & 1u)) continue;
        auto* circle = dynamic_cast<CircleCollider*>(c);
        if (!circle) continue;
        b2Body* body = c->fixture()->GetBody();
        Circle g;
        g.guest = body;
        g.collider = circle;
        g.layer = c->object()->layer();
        g.solid = true;
        g.radius = circle->worldRadius();
        // Both start at the centre, so after relaxation pos - offset is exactly how far the guest
        // was pushed.
        g.pos = g.offset = c->worldCenter();
        // Only dynamic bodies can be pushed; the lower bound on the mass avoids a division by
        // zero.
        g.inverseMass = body->GetType() == b2_dynamicBody ? 1.0f / std::max(body->GetMass(), 1e-4f) : 0.0f;
        circles_.push_back(g);
    }
}

int CrowdSolver::cellOf(Vec2 p) const {
    const int x = std::clamp(floorOf((p.x - origin_.x) / cellSize_), 0, width_ - 1);
    const int y = std::clamp(floorOf((p.y - origin_.y) / cellSize_), 0, height_ - 1);
    return y * width_ + x;
}

// Sorts the circles into the cells of a grid over the members' extent.
void CrowdSolver::bin() {
    Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (size_t i = 0; i < memberCount_; ++i) {
        const Circle& c = circles_[i];
        if (!c.collider) continue;
        lo = {std::min(lo.x, c.pos.x), std::min(lo.y, c.pos.y)};
        hi = {std::max(hi.x, c.pos.x), std::max(hi.y, c.pos.y)};
    }
    width_ = height_ = 0;
    order_.clear();
    large_.clear();
    // The bounds are still inverted when no member has a collider; width_ stays 0 and turns the
    // later stages off.
    if (lo.x > hi.x) return;
    // A cell a diameter wide, so neighbours are never two cells apart - the
    // diameter of the ordinary circles: the few much larger ones (bosses)
    // stay out of the cells and meet the others one by one, since cells
    // sized for them would hold dozens of the small ones each.
    radii_.clear();
    for (size_t i = 0; i < memberCount_; ++i)
        if (circles_[i].collider) radii_.push_back(circles_[i].radius);
    if (radii_.empty()) return;
    // The median resists a few giants, where a mean would not. Radii 0.4, 0.4, 0.5, 0.5 and 3 have
    // median 0.5, so the limit is 0.75: smallRadius_ becomes 0.5, cells are 1 wide, and the 3 goes
    // to large_.
    std::nth_element(radii_.begin(), radii_.begin() + radii_.size() / 2, radii_.end());
    const float ordinary = 1.5f * radii_[radii_.size() / 2];
    smallRadius_ = 0;
    // Guests count here too, so a guest within the limit can widen the cells.
    for (const Circle& c : circles_)
        if (c.collider && c.radius <= ordinary) smallRadius_ = std::max(smallRadius_, c.radius);
    // The minimum keeps tiny or zero radii from giving cells of no width.
    cellSize_ = std::max(2.0f * smallRadius_, 0.25f);
    origin_ = lo;
    width_ = std::clamp(static_cast<int>((hi.x - lo.x) / cellSize_) + 1, 1, kMaxCells);
    height_ = std::clamp(static_cast<int>((hi.y - lo.y) / cellSize_) + 1, 1, kMaxCells);
    // A counting sort. Counts go one entry to the right, so the running sum turns them into start
    // offsets: cells holding 2, 0 and 1 circles give 0, 2, 2, 3, and cell k owns order_ from
    // cellStart_[k] up to cellStart_[k + 1].
    cellStart_.assign(static_cast<size_t>(width_ * height_ + 1), 0);
    // -1 marks circles in no cell: the large ones and those without a collider.
    cellIndex_.assign(circles_.size(), -1);
    for (size_t i = 0; i < circles_.size(); ++i) {
        if (!circles_[i].collider) continue;
        if (circles_[i].radius > smallRadius_) {
            large_.push_back(static_cast<int>(i));
            continue;
        }
        cellIndex_[i] = cellOf(circles_[i].pos);
        ++cellStart_[cellIndex_[i] + 1];
    }
    for (size_t k = 1; k < cellStart_.size(); ++k) cellStart_[k] += cellStart_[k - 1];
    order_.resize(static_cast<size_t>(cellStart_.back()));
    // A separate write cursor for each cell, so that cellStart_ survives the filling.
    fill_.assign(cellStart_.begin(), cellStart_.end() - 1);
    for (size_t i = 0; i < circles_.size(); ++i)
        if (cellIndex_[i] >= 0) order_[fill_[cellIndex_[i]]++] = static_cast<int>(i);
}

// Pushes overlapping solid circles apart, every pair once a pass: the large
// ones first, against each other and the cells around them, then each cell
// with itself and with the four neighbours right and above it. The cells do
// not change between passes, so the pairs of cells that can push are listed
// once, in that order, and the passes run down the list.
void CrowdSolver::relax(const PhysicsWorld& world) {
    if (width_ == 0) return;
    slots_.resize(circles_.size());
    for (size_t i = 0; i < circles_.size(); ++i) {
        const Circle& c = circles_[i];
        slots_[i] = {c.pos.x, c.pos.y, c.radius, c.inverseMass};
    }
    auto canPush = [&](const Circle& a, const Circle& b) {
        if (!a.solid || !b.solid || (a.guest && b.guest)) return false;  // Box2D keeps its own bodies apart
        return a.inverseMass + b.inverseMass > 0 && b.layer >= 0 && b.layer < CollisionMatrix::kLayers &&
               ((world.layerMask(a.layer) >> b.layer) & 1u);
    };
    // Each takes its share: overlap * its inverse mass / both. Two of mass
    // one (most of a crowd) take half each, which is that to the bit.
    auto halves = [](const Circle& a, const Circle& b) {
        return a.inverseMass + b.inverseMass == 2.0f && a.inverseMass == 1.0f && b.inverseMass == 1.0f;
    };
    auto push = [this](int ia, int ib, float w, bool half) {
        Slot& a = slots_[static_cast<size_t>(ia)];
        Slot& b = slots_[static_cast<size_t>(ib)];
        float dx = a.x - b.x, dy = a.y - b.y;
        const float reach = a.radius + b.radius;
        const float q = dx * dx + dy * dy;
        const bool hit = q < reach * reach;
        const float root = std::sqrt(q);
        float len = root;
        if (len < 1e-5f) dx = 1, dy = 0, len = 1;  // on top of each other: apart along x
        const float inverse = 1.0f / len;
        const float nx = dx * inverse, ny = dy * inverse;
        const float overlap = reach - root;
        float sa, sb;
        if (half) {
            sa = sb = overlap * 0.5f;
        } else {
            sa = overlap * a.inverseMass / w;
            sb = overlap * b.inverseMass / w;
        }
        // Worked out either way and kept only for a pair that overlaps: a
        // branch the processor cannot guess costs more than the arithmetic.
        a.x = pick(hit, a.x + nx * sa, a.x);
        a.y = pick(hit, a.y + ny * sa, a.y);
        b.x = pick(hit, b.x - nx * sb, b.x);
        b.y = pick(hit, b.y - ny * sb, b.y);
    };
    auto pushIf = [&](int ia, int ib) {
        const Circle& a = circles_[static_cast<size_t>(ia)];
        const Circle& b = circles_[static_cast<size_t>(ib)];
        if (canPush(a, b)) push(ia, ib, a.inverseMass + b.inverseMass, halves(a, b));
    };
    pushes_.clear();
    auto list = [&](int ia, int ib) {
        const Circle& a = circles_[static_cast<size_t>(ia)];
        const Circle& b = circles_[static_cast<size_t>(ib)];
        if (canPush(a, b)) pushes_.push_back({ia, ib, a.inverseMass + b.inverseMass, halves(a, b)});
    };
    static constexpr int kNeighbours[4][2] = {{1, 0}, {-1, 1}, {0, 1}, {1, 1}};
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            const int cell = y * width_ + x;
            const int begin = cellStart_[cell], end = cellStart_[cell + 1];
            for (int i = begin; i < end; ++i) {
                for (int j = i + 1; j < end; ++j) list(order_[i], order_[j]);
                for (const auto& n : kNeighbours) {
                    const int nx = x + n[0], ny = y + n[1];
                    if (nx < 0 || nx >= width_ || ny >= height_) continue;
                    const int other = ny * width_ + nx;
                    for (int j = cellStart_[other]; j < cellStart_[other + 1]; ++j) list(order_[i], order_[j]);
                }
            }
        }
    schedulePushes();
    for (int pass = 0; pass < kPasses; ++pass) {
        for (size_t k = 0; k < large_.size(); ++k) {
            const int big = large_[k];
            for (size_t j = k + 1; j < large_.size(); ++j) pushIf(big, large_[j]);
            const Slot& b = slots_[static_cast<size_t>(big)];
            forCellsAround({b.x, b.y}, b.radius + smallRadius_, [&](int other) { pushIf(big, other); });
        }
        for (const Push& p : scheduled_) push(p.a, p.b, p.w, p.half);
    }
    for (size_t i = 0; i < circles_.size(); ++i) circles_[i].pos = {slots_[i].x, slots_[i].y};
}

// Each push waits for the one before it (the next pair mostly shares a
// circle with it), so a pass ran at the speed of one square root and one
// division after another. Pairs without a circle in common can go in any
// order without changing a bit: the list is put in rounds, each pair in the
// round after the last one that moved either of its circles, so a round
// holds pairs the processor can work on side by side, and every circle still
// meets its pairs in the listed order.
void CrowdSolver::schedulePushes() {
    round_.assign(circles_.size(), 0);
    roundOf_.resize(pushes_.size());
    int rounds = 0;
    for (size_t k = 0; k < pushes_.size(); ++k) {
        const Push& p = pushes_[k];
        int& ra = round_[static_cast<size_t>(p.a)];
        int& rb = round_[static_cast<size_t>(p.b)];
        const int r = std::max(ra, rb);
        ra = rb = r + 1;
        roundOf_[k] = r;
        rounds = std::max(rounds, r + 1);
    }
    roundStart_.assign(static_cast<size_t>(rounds) + 1, 0);
    for (int r : roundOf_) ++roundStart_[static_cast<size_t>(r) + 1];
    for (size_t r = 1; r < roundStart_.size(); ++r) roundStart_[r] += roundStart_[r - 1];
    scheduled_.resize(pushes_.size());
    for (size_t k = 0; k < pushes_.size(); ++k)
        scheduled_[static_cast<size_t>(roundStart_[roundOf_[k]]++)] = pushes_[k];
}

template <class Fn>
void CrowdSolver::forCellsAround(Vec2 center, float reach, Fn&& fn) {
    if (width_ == 0) return;
    const int x0 = std::clamp(floorOf((center.x - reach - origin_.x) / cellSize_), 0, width_ - 1);
    const int x1 = std::clamp(floorOf((center.x + reach - origin_.x) / cellSize_), 0, width_ - 1);
    const int y0 = std::clamp(floorOf((center.y - reach - origin_.y) / cellSize_), 0, height_ - 1);
    const int y1 = std::clamp(floorOf((center.y + reach - origin_.y) / cellSize_), 0, height_ - 1);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const int cell = y * width_ + x;
            for (int i = cellStart_[cell]; i < cellStart_[cell + 1]; ++i) fn(order_[i]);
        }
}

// Every Box2D collider that meets the crowd, against the members near it.
void CrowdSolver::probe(PhysicsWorld& world) {
    if (width_ == 0) return;
    ContactTable& contacts = world.contacts();
    for (Collider* c : world.colliders()) {
        if (!(c->fixture() || c->loose())) continue;  // the crowd's own
        const int layer = c->object()->layer();
        if (!((meetsCrowd_ >> layer) & 1u)) continue;
        const uint32_t meets = world.layerMask(layer);
        auto* circle = dynamic_cast<CircleCollider*>(c);
        if (!circle) continue;
        const bool dynamicBody = c->bodyDynamic();
        // A guest was moved by the relaxation: it is tested where it went.
        Vec2 center = c->worldCenter();
        for (size_t i = memberCount_; i < circles_.size(); ++i)
            if (circles_[i].collider == circle) center = circles_[i].pos;
        const float r = circle->worldRadius();
        auto test = [&](const Circle& m) {
            // Box2D's rule: one of the two must be dynamic to meet at all.
            if (m.guest || (m.inverseMass <= 0 && !dynamicBody)) return;
            if (m.layer < 0 || m.layer >= CollisionMatrix::kLayers || !((meets >> m.layer) & 1u)) return;
            const Vec2 d = m.pos - center;
            const float reach = r + m.radius + kTouchSlop;
            if (d.x * d.x + d.y * d.y < reach * reach) contacts.touch(c, m.collider);
        };
        forCellsAround(center, r + smallRadius_ + kTouchSlop, [&](int i) { test(circles_[static_cast<size_t>(i)]); });
        for (int k : large_) test(circles_[k]);
    }
}

// A member left where the last step put it (its transform not moved, no
// parent, its circle the same) is judged from the circle the step kept: the
// centre its transform gives back differs from it by a few roundings at
// most, far inside the margin, so only a member on the edge, and one moved
// or resized since, is worked out afresh. The same answer either way.
void CrowdSolver::overlapCircle(Vec2 center, float radius, uint32_t layerMask, bool includeTriggers,
                                std::vector<Collider*>& out) const {
    for (Rigidbody* rb : members_) {
        if (!rb->simulated_ || !((layerMask >> rb->object()->layer()) & 1u)) continue;
        CircleCollider* c = circleOf(*rb);
        if (!c || (!includeTriggers && c->isTrigger())) continue;
        const Transform& t = rb->transform();
        if (rb->crowdStep_ == steps_ && rb->crowdCircle_ == c && c->shapeVersion_ == rb->crowdShape_ && !t.hasChanged &&
            !t.parent() && c->object() == rb->object()) {
            const Vec2 d = rb->crowdCenter_ - center;
            const float reach = radius + rb->crowdRadius_;
            const float margin = 1e-5f * (std::fabs(rb->crowdCenter_.x) + std::fabs(rb->crowdCenter_.y) +
                                          std::fabs(center.x) + std::fabs(center.y) + reach) +
                                 1e-5f;
            const float q = d.x * d.x + d.y * d.y;
            if (q > (reach + margin) * (reach + margin)) continue;
            if (reach > margin && q < (reach - margin) * (reach - margin)) {
                out.push_back(c);
                continue;
            }
        }
        const Vec2 d = c->worldCenter() - center;
        const float reach = radius + c->worldRadius();
        if (d.x * d.x + d.y * d.y <= reach * reach) out.push_back(c);
    }
}

}  // namespace engine
