/*
 * Keeps a tree of poses in which each node stores position, rotation and scale relative to its
 * parent. World values are not cached: the getters walk the parent links on every call, and the
 * world setters convert into the parent's frame before storing. Pose writes and re-parenting run
 * markChanged, which flags the whole subtree, while reordering siblings flags nothing.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/SceneObject.h"

namespace engine {

void Transform::markChanged() {
    hasChanged = true;
    for (auto* c : children_) c->markChanged();
}

void Transform::detachFromParent() {
    if (!parent_) return;
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    parent_ = nullptr;
}

void Transform::setParent(Transform* parent, bool keepWorld) {
    // Refusing a descendant as the new parent keeps the links free of cycles, in which the walks
    // to the root would never end.
    if (parent == parent_ || parent == this || (parent && parent->isChildOf(this))) return;
    // The world pose must be read before the links change, since these getters walk the old parent
    // chain.
    Vec3 wp = position();
    float wr = rotation();
    Vec3 ws = lossyScale();
    detachFromParent();
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    if (keepWorld) {
        setPosition(wp);
        setRotation(wr);
        Vec3 ps = parent_ ? parent_->lossyScale() : Vec3{1, 1, 1};
        // World scale 2 under a parent of scale 4 gives local 0.5; a zero parent scale keeps the
        // world value instead.
        auto div = [](float a, float b) { return b != 0 ? a / b : a; };
        localScale_ = {div(ws.x, ps.x), div(ws.y, ps.y), div(ws.z, ps.z)};
    }
    markChanged();
    owner_->onParentChanged();
}

int Transform::siblingIndex() const {
    if (!parent_) return owner_->rootIndex();
    auto& sib = parent_->children_;
    return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void Transform::setSiblingIndex(int index) {
    if (!parent_) return;
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    // The node is already out of the list, so the index counts the others: moving a to 1 in [a, b,
    // c] gives [b, a, c].
    index = std::clamp(index, 0, static_cast<int>(sib.size()));
    sib.insert(sib.begin() + index, this);
}
void Transform::setAsLastSibling() { setSiblingIndex(1 << 30); }
void Transform::setAsFirstSibling() { setSiblingIndex(0); }

// Takes the first child of matching name at each level and does not go back to try a namesake. An
// empty path returns this transform.
Transform* Transform::find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (auto* c : cur->children_)
            if (c->owner_->name() == part) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        cur = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<Transform*>(cur);
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

bool Transform::isChildOf(const Transform* other) const {
    for (auto* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

void Transform::setLocalPosition(Vec3 p) {
    localPosition_ = p;
    markChanged();
}
void Transform::setLocalRotation(float d) {
    localRotation_ = d;
    markChanged();
}
void Transform::setLocalScale(Vec3 s) {
    localScale_ = s;
    markChanged();
}

// Applies scale, rotation, then offset at each level up to the root; z is not rotated. With scale
// 2, rotation 90 and position (5, 0), the point (1, 0) becomes (2, 0), (0, 2), then (5, 2).
Vec3 Transform::transformPoint(Vec3 p) const {
    Vec3 out = p;
    for (auto* t = this; t; t = t->parent_) {
        Vec2 scaled{out.x * t->localScale_.x, out.y * t->localScale_.y};
        Vec2 r = math::rotate(scaled, t->localRotation_);
        out = {r.x + t->localPosition_.x, r.y + t->localPosition_.y, out.z * t->localScale_.z + t->localPosition_.z};
    }
    return out;
}

// The recursion undoes the root first and this node last. An axis of zero scale cannot be undone
// and yields 0.
Vec3 Transform::inverseTransformPoint(Vec3 world) const {
    Vec3 local = parent_ ? parent_->inverseTransformPoint(world) : world;
    Vec3 d = local - localPosition_;
    Vec2 r = math::rotate(d.xy(), -localRotation_);
    auto div = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
    return {div(r.x, localScale_.x), div(r.y, localScale_.y), div(d.z, localScale_.z)};
}

Vec3 Transform::position() const { return parent_ ? parent_->transformPoint(localPosition_) : localPosition_; }

void Transform::setPosition(Vec3 p) {
    localPosition_ = parent_ ? parent_->inverseTransformPoint(p) : p;
    markChanged();
}

// The sum is not wrapped: 350 under a parent at 20 reads 370.
float Transform::rotation() const {
    float r = 0;
    for (auto* t = this; t; t = t->parent_) r += t->localRotation_;
    return r;
}

void Transform::setRotation(float d) {
    localRotation_ = d - (parent_ ? parent_->rotation() : 0.0f);
    markChanged();
}

Vec3 Transform::lossyScale() const {
    Vec3 s{1, 1, 1};
    for (auto* t = this; t; t = t->parent_)
        s = {s.x * t->localScale_.x, s.y * t->localScale_.y, s.z * t->localScale_.z};
    return s;
}

Vec2 Transform::up() const { return math::rotate({0, 1}, rotation()); }
Vec2 Transform::right() const { return math::rotate({1, 0}, rotation()); }

}  // namespace engine
