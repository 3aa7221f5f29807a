#include "UI/UITemplate.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

engine::SceneObject* UITemplate::Make(const engine::Prefab* prefab, engine::Transform* parent) {
    if (!prefab) return nullptr;
    engine::SceneObject* o = prefab->instantiate(parent);
    o->addComponent<UITemplate>()->prefab = prefab;
    return o;
}

engine::SceneObject* UITemplate::Copy(engine::SceneObject& source, engine::Transform* parent) {
    UITemplate* tmpl = source.getComponent<UITemplate>();
    if (!tmpl || !tmpl->prefab) {
        engine::Log::error("'" + source.name() + "' is not a UI template and cannot be copied");
        return nullptr;
    }
    if (!parent) parent = source.transform().parent();
    engine::SceneObject* o = Make(tmpl->prefab, parent);
    auto* from = source.getComponent<engine::RectTransform>();
    auto* to = o->getComponent<engine::RectTransform>();
    if (from && to) {
        to->setAnchors(from->anchorMin(), from->anchorMax());
        to->setPivot(from->pivot());
        to->setAnchoredPosition(from->anchoredPosition());
        to->setSizeDelta(from->sizeDelta());
    }
    o->transform().setLocalRotation(source.transform().localRotation());
    o->transform().setLocalScale(source.transform().localScale());
    o->setActive(source.activeSelf());
    return o;
}
