#pragma once
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class SceneObject;

// Position, rotation about the screen normal (degrees, counter-clockwise) and
// scale of a scene object, relative to its parent; children in sibling order.
class Transform {
public:
    explicit Transform(SceneObject* owner) : owner_(owner) {}

    SceneObject* object() const { return owner_; }
    Transform* parent() const { return parent_; }
    // Re-parents; keepWorld keeps the world pose (like moving a node in an editor).
    void setParent(Transform* parent, bool keepWorld = false);
    const std::vector<Transform*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* child(int index) const { return children_.at(index); }
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsLastSibling();
    void setAsFirstSibling();
    // Direct child by name, or a path "a/b/c".
    Transform* find(std::string_view path) const;
    Transform* root();
    bool isChildOf(const Transform* other) const;

    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 p);
    float localRotation() const { return localRotation_; }
    void setLocalRotation(float degrees);
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s);

    Vec3 position() const;
    void setPosition(Vec3 p);
    float rotation() const;
    void setRotation(float degrees);
    Vec3 lossyScale() const;

    void translate(Vec3 delta) { setPosition(position() + delta); }
    Vec3 transformPoint(Vec3 local) const;
    Vec3 inverseTransformPoint(Vec3 world) const;
    // The world "up" of this transform (rotation 0 points along +y).
    Vec2 up() const;
    Vec2 right() const;

    // Set whenever the pose of this transform or an ancestor is changed by code;
    // systems that mirror the pose (physics bodies) clear it after syncing.
    bool hasChanged = true;

private:
    friend class SceneObject;
    friend class Scene;
    void markChanged();
    void detachFromParent();

    SceneObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vec3 localPosition_{};
    float localRotation_ = 0;
    Vec3 localScale_{1, 1, 1};
};

}  // namespace engine
