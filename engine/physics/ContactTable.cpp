/*
 * Turns touch reports into hook calls by way of pair slots. BeginContact, EndContact and touch
 * find or claim a slot and set flags; dispatch then compares those flags with what the sides were
 * last told and calls sendEnter, sendStay or sendExit. A slot's index sits in live_ and in both
 * colliders' contactPairs_. Unlinking empties the slot but leaves its index in live_, and dispatch
 * alone moves it to free_, so no slot is reused while the loop may still reach it.
 */
#include "engine/physics/ContactTable.h"

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Collider.h"

namespace engine {
namespace {

// Null when the fixture carries no collider; BeginContact and EndContact skip such contacts.
Collider* colliderOf(b2Fixture* f) { return reinterpret_cast<Collider*>(f->GetUserData().pointer); }

// Calls fn for every enabled behaviour that hears side's contacts. The list
// does not change while it runs: it is rebuilt only before a side is served.
template <class Fn>
void forTargets(const std::vector<Behaviour*>& targets, Fn&& fn) {
    for (size_t i = 0; i < targets.size(); ++i)
        if (targets[i]->isActiveAndEnabled()) fn(*targets[i]);
}

// Two circles: midway between their rims on the line joining the centres,
// as Box2D's manifold has it.
Vec2 betweenRims(Vec2 pa, float ra, Vec2 pb, float rb) {
    // With centres 4 apart and radii 2 and 1, the factor is (4 + 2 - 1) / 8 = 0.625, giving 2.5
    // from pa: midway between the rims at 2 and 3.
    const Vec2 d = pb - pa;
    const float len = d.length();
    // Coinciding centres give no direction, and the division below would be by zero.
    if (len <= b2_epsilon) return pa;
    return pa + d * ((len + ra - rb) / (2 * len));
}

Vec2 contactPoint(b2Contact* contact) {
    if (!contact) return {};
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    if (fa->GetType() == b2Shape::e_circle && fb->GetType() == b2Shape::e_circle) {
        auto* ca = static_cast<b2CircleShape*>(fa->GetShape());
        auto* cb = static_cast<b2CircleShape*>(fb->GetShape());
        b2Vec2 pa = b2Mul(fa->GetBody()->GetTransform(), ca->m_p);
        b2Vec2 pb = b2Mul(fb->GetBody()->GetTransform(), cb->m_p);
        return betweenRims({pa.x, pa.y}, ca->m_radius, {pb.x, pb.y}, cb->m_radius);
    }
    // Other shapes take the point from the manifold, whose point count says how many entries of
    // wm.points are filled. A contact without points, such as a sensor's, yields the origin.
    b2WorldManifold wm;
    contact->GetWorldManifold(&wm);
    int n = contact->GetManifold()->pointCount;
    if (n <= 0) return {};
    b2Vec2 p = wm.points[0];
    // Two points mean an edge lies along the other shape; the middle of that stretch stands for
    // both.
    if (n == 2) p = 0.5f * (wm.points[0] + wm.points[1]);
    return {p.x, p.y};
}

// Shapes other than circles count as radius 0, so betweenRims then measures from their centre.
float radiusOf(const Collider* c) {
    auto* circle = dynamic_cast<const CircleCollider*>(c);
    return circle ? circle->worldRadius() : 0.0f;
}

}  // namespace

// Runs when a hook reads the point, with the Pair's address as its argument, so pairs_ must not
// reallocate while such a Collision is in use. A hook may already have ended the contact, which
// leaves the two centres to go by, or emptied the slot, which gives the origin.
Vec2 ContactTable::pointOf(const void* pair) {
    const Pair& p = *static_cast<const Pair*>(pair);
    if (p.contact) return contactPoint(p.contact);
    if (!p.a || !p.b) return {};
    return betweenRims(p.a->worldCenter(), radiusOf(p.a), p.b->worldCenter(), radiusOf(p.b));
}

void ContactTable::touch(Collider* a, Collider* b) {
    int index = find(a, b);
    if (index < 0) index = allocate(a, b);
    Pair& p = pairs_[index];
    p.touching = true;
    p.solved = true;
    p.touchedStep = step_;
}

// Clears the flag and keeps the slot, so the next dispatch can still send the exit. Pairs that
// were never reported through touch are left to EndContact.
void ContactTable::untouch(Collider* c) {
    for (int index : c->contactPairs_)
        if (pairs_[index].solved) pairs_[index].touching = false;
}

void ContactTable::untouchOutsideCrowd(Collider* c) {
    for (int index : c->contactPairs_) {
        Pair& p = pairs_[index];
        const Collider* other = p.a == c ? p.b : p.a;
        if (p.solved && other && !other->crowd_) p.touching = false;
    }
}

// Matches the pair in either order, since the two sides may be reported swapped. The index is in
// both colliders' lists, so the shorter one is enough: a collider with 200 pairs against one with
// 2 costs two checks.
int ContactTable::find(Collider* a, Collider* b) const {
    const auto& list = a->contactPairs_.size() <= b->contactPairs_.size() ? a->contactPairs_ : b->contactPairs_;
    for (int i : list) {
        const Pair& p = pairs_[i];
        if ((p.a == a && p.b == b) || (p.a == b && p.b == a)) return i;
    }
    return -1;
}

int ContactTable::allocate(Collider* a, Collider* b) {
    int index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
        // A recycled slot must lose its old entered, solved and epoch values, or the new pair
        // would inherit the former one's state.
        pairs_[index] = Pair{};
    } else {
        index = static_cast<int>(pairs_.size());
        // May move the whole array, so references to a Pair do not survive this call; callers go
        // by index.
        pairs_.emplace_back();
    }
    pairs_[index].a = a;
    pairs_[index].b = b;
    a->contactPairs_.push_back(index);
    b->contactPairs_.push_back(index);
    live_.push_back(index);
    return index;
}

// Takes the index out of both colliders' lists by swapping in the last entry, so their order
// changes and a caller must not be walking them. A null a marks the slot as empty.
void ContactTable::unlink(int index) {
    Pair& p = pairs_[index];
    for (Collider* c : {p.a, p.b}) {
        if (!c) continue;
        auto& list = c->contactPairs_;
        auto it = std::find(list.begin(), list.end(), index);
        if (it != list.end()) {
            *it = list.back();
            list.pop_back();
        }
    }
    p.a = p.b = nullptr;
    p.contact = nullptr;
}

void ContactTable::BeginContact(b2Contact* contact) {
    Collider* a = colliderOf(contact->GetFixtureA());
    Collider* b = colliderOf(contact->GetFixtureB());
    if (!a || !b) return;
    int index = find(a, b);
    if (index < 0) index = allocate(a, b);
    pairs_[index].touching = true;
    pairs_[index].contact = contact;
}

void ContactTable::EndContact(b2Contact* contact) {
    Collider* a = colliderOf(contact->GetFixtureA());
    Collider* b = colliderOf(contact->GetFixtureB());
    if (!a || !b) return;
    int index = find(a, b);
    if (index < 0) return;
    pairs_[index].touching = false;
    pairs_[index].contact = nullptr;
}

void ContactTable::sendEnter(int index, bool toA, bool toB) {
    Pair& p = pairs_[index];
    Collider* a = p.a;
    Collider* b = p.b;
    // Dispatch stores the kind in the pair before calling, and sendExit reads the same field, so
    // an exit matches its enter even if isTrigger has changed since.
    if (p.trigger) {
        if (toA) forTargets(a->hookTargets(), [&](Behaviour& h) { h.onTriggerEnter(*b); });
        if (toB) forTargets(b->hookTargets(), [&](Behaviour& h) { h.onTriggerEnter(*a); });
        return;
    }
    if (toA) {
        Collision c = Collision::lazy(b, b->object(), &pointOf, &p);
        forTargets(a->hookTargets(), [&](Behaviour& h) { h.onCollisionEnter(c); });
    }
    if (toB) {
        Collision c = Collision::lazy(a, a->object(), &pointOf, &pairs_[index]);
        forTargets(b->hookTargets(), [&](Behaviour& h) { h.onCollisionEnter(c); });
    }
}

void ContactTable::sendStay(int index) {
    Pair& p = pairs_[index];
    Collider* a = p.a;
    Collider* b = p.b;
    const auto& ta = a->hookTargets();
    const auto& tb = b->hookTargets();
    if (ta.empty() && tb.empty()) return;
    if (p.trigger) {
        forTargets(ta, [&](Behaviour& h) {
            if (h.hearsTriggerStay()) h.onTriggerStay(*b);
        });
        forTargets(tb, [&](Behaviour& h) {
            if (h.hearsTriggerStay()) h.onTriggerStay(*a);
        });
        return;
    }
    Collision ca = Collision::lazy(b, b->object(), &pointOf, &p);
    forTargets(ta, [&](Behaviour& h) {
        if (h.hearsCollisionStay()) h.onCollisionStay(ca);
    });
    Collision cb = Collision::lazy(a, a->object(), &pointOf, &pairs_[index]);
    forTargets(tb, [&](Behaviour& h) {
        if (h.hearsCollisionStay()) h.onCollisionStay(cb);
    });
}

void ContactTable::sendExit(int index, bool toA, bool toB) {
    Pair& p = pairs_[index];
    Collider* a = p.a;
    Collider* b = p.b;
    if (p.trigger) {
        if (toA) forTargets(a->hookTargets(), [&](Behaviour& h) { h.onTriggerExit(*b); });
        if (toB) forTargets(b->hookTargets(), [&](Behaviour& h) { h.onTriggerExit(*a); });
        return;
    }
    // The contact may be gone by now, so the point is worked out up front as the middle between
    // the centres: (0,0) and (4,2) give (2,1).
    Vec2 point = a->worldCenter() + (b->worldCenter() - a->worldCenter()) * 0.5f;
    if (toA) {
        Collision c = Collision::at(b, b->object(), point);
        forTargets(a->hookTargets(), [&](Behaviour& h) { h.onCollisionExit(c); });
    }
    if (toB) {
        Collision c = Collision::at(a, a->object(), point);
        forTargets(b->hookTargets(), [&](Behaviour& h) { h.onCollisionExit(c); });
    }
}

// Pairs are recorded only while Box2D steps, so the table does not grow here;
// hooks may end contacts (a flag flips) or forget colliders (the slot empties),
// which this loop checks after every call out.
void ContactTable::dispatch() {
    // Compacts live_ in place: kept never passes i, so no unread index is overwritten.
    size_t kept = 0;
    const size_t count = live_.size();
    for (size_t i = 0; i < count; ++i) {
        const int index = live_[i];
        Pair* p = &pairs_[index];
        // A pair last reported in step 7 fails this test once step_ is 8, and counts as parted.
        if (p->solved && p->touchedStep != step_) p->touching = false;
        if (p->a) {
            Collider* a = p->a;
            Collider* b = p->b;
            const bool trigger = a->isTrigger() || b->isTrigger();
            if (p->entered &&
                (!p->touching || p->epochA != a->epoch_ || p->epochB != b->epoch_ || p->trigger != trigger)) {
                // Cleared before the hooks run, so a forget called from one of them does not send
                // this exit again.
                p->entered = false;
                sendExit(index, p->epochA == a->epoch_, p->epochB == b->epoch_);
                p = &pairs_[index];
            }
            if (p->a && p->touching) {
                if (!p->entered) {
                    // Set before the hooks run, so a collider forgotten inside its enter hook can
                    // still give its partner the exit.
                    p->entered = true;
                    p->trigger = trigger;
                    p->epochA = a->epoch_;
                    p->epochB = b->epoch_;
                    sendEnter(index, true, true);
                } else {
                    sendStay(index);
                }
                p = &pairs_[index];
                // The slot stays even if a hook just ended the touch; the next dispatch then sends
                // the exit.
                if (p->a) {
                    live_[kept++] = index;
                    continue;
                }
            }
            if (p->a) unlink(index);
        }
        free_.push_back(index);
    }
    live_.resize(kept);
}

void ContactTable::forget(Collider* collider, bool notifyPartners) {
    if (collider->contactPairs_.empty()) return;
    // A copy, because unlink edits the collider's own list, and so may the hooks.
    std::vector<int> mine = collider->contactPairs_;
    for (int index : mine) {
        Pair& p = pairs_[index];
        // An exit hook earlier in this loop may already have emptied the slot.
        if (!p.a) continue;
        if (notifyPartners && p.entered) {
            p.entered = false;
            bool otherIsB = p.a == collider;
            Collider* other = otherIsB ? p.b : p.a;
            uint32_t otherEpoch = otherIsB ? p.epochB : p.epochA;
            Scene* scene = other->object()->scene();
            // The partner hears the exit only if it has not restarted since the enter and its
            // scene is still loaded. The departing collider itself is told nothing.
            if (other->epoch_ == otherEpoch && scene && scene->isLoaded()) sendExit(index, !otherIsB, otherIsB);
        }
        unlink(index);  // the slot is recycled at the next dispatch
    }
    collider->contactPairs_.clear();
}

// Skips slots emptied since the last dispatch, whose indices are still in live_.
size_t ContactTable::touchingCount() const {
    size_t n = 0;
    for (int i : live_)
        if (pairs_[i].a && pairs_[i].touching) ++n;
    return n;
}

}  // namespace engine
