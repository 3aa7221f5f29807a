/*
 * Makes template objects from a prefab and copies of live ones.
 */
#include "UI/UITemplate.h"

#include "engine/core/SceneObject.h"

engine::SceneObject* UITemplate::Make(const engine::Prefab* prefab, engine::Transform* parent) {
    if (!prefab) return nullptr;
    engine::SceneObject* o = prefab->instantiate(parent);
    // The tag goes on the finished instance, so a later clone of it carries the same prefab
    // pointer.
    o->addComponent<UITemplate>()->prefab = prefab;
    return o;
}

engine::SceneObject* UITemplate::Copy(engine::SceneObject& source, engine::Transform* parent) {
    if (!parent) parent = source.transform().parent();
    return engine::SceneObject::clone(source, parent);
}
