/*
 * Builds common UI pieces in code and works out layouts for UIAdaptive. The builders create an
 * object under a parent, give it a rect and then add what it shows; larger ones start from smaller
 * ones, as sliced does from image and gauge from sliced and stretchRect. The functions that return
 * a Look create no objects: they turn margins or offsets into anchors, pivot, size and position.
 */
#include "Scenes/UiParts.h"

#include "engine/core/SceneObject.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIGraphic.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UISelectable.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UIText.h"

namespace Quillbrook::Mirelight::uiparts {
using namespace engine;

// Reuses a rect transform that is already there, so calling it again just resizes and moves the
// object.
RectTransform* rectOn(SceneObject& o, Vec2 size, Vec2 at) {
    auto* r = o.getComponent<RectTransform>();
    if (!r) r = o.addComponent<RectTransform>();
    r->setSizeDelta(size);
    r->setAnchoredPosition(at);
    return r;
}

UIImage* image(const std::string& name, Transform* parent, const char* sprite, Vec2 size, Vec2 at) {
    auto* o = SceneObject::create(name, parent);
    rectOn(*o, size, at);
    auto* img = o->addComponent<UIImage>(SpriteLibrary::get(sprite));
    img->setRaycastTarget(false);
    return img;
}

RectTransform* stretchRect(const std::string& name, Transform* parent) {
    auto* o = SceneObject::create(name, parent);
    auto* r = o->addComponent<RectTransform>();
    r->stretch();
    return r;
}

UIText* label(const std::string& name, Transform* parent, const std::string& text, int size, Vec2 box, Vec2 at,
              Color color, int align) {
    auto* o = SceneObject::create(name, parent);
    rectOn(*o, box, at);
    auto* t = o->addComponent<UIText>(text, size);
    t->setAlignment(static_cast<TextAlign>(align));
    t->setColor(color);
    return t;
}

void dimmer(Transform* parent, float alpha) {
    auto* dim = SceneObject::create("Dim", parent);
    // Negative insets push the veil past its parent, by 400 units left and right and 200 above and
    // below.
    dim->addComponent<RectTransform>()->stretch(-400, -200, -400, -200);
    dim->addComponent<UIImage>()->setColor({0.02f, 0.02f, 0.06f, alpha});
}

UIImage* sliced(const std::string& name, Transform* parent, const char* sprite, Vec2 size, Vec2 at, float borderScale) {
    UIImage* img = image(name, parent, sprite, size, at);
    img->setType(UIImage::Type::Sliced);
    img->setBorderScale(borderScale);
    return img;
}

UIAdaptive::Look stretch(Vec2 anchorMin, Vec2 anchorMax, float left, float bottom, float right, float top) {
    UIAdaptive::Look l;
    l.anchorMin = anchorMin;
    l.anchorMax = anchorMax;
    l.pivot = Vec2{0.5f, 0.5f};
    // Corners as offsets from the anchors. Margins of 10, 20, 30 and 40 (left, bottom, right, top)
    // give lo (10, 20) and hi (-30, -40), so the size is (-40, -60) and the position, their
    // midpoint, (-10, -10).
    const Vec2 lo{left, bottom}, hi{-right, -top};
    l.size = hi - lo;
    l.position = (lo + hi) * 0.5f;
    return l;
}

UIAdaptive::Look pin(Vec2 anchor, Vec2 at, Vec2 size) {
    UIAdaptive::Look l;
    l.anchorMin = l.anchorMax = l.pivot = anchor;
    l.position = at;
    l.size = size;
    return l;
}

UIAdaptive::Look centred(Vec2 anchor, Vec2 at, Vec2 size) {
    UIAdaptive::Look l = pin(anchor, at, size);
    l.pivot = Vec2{0.5f, 0.5f};
    return l;
}

UIAdaptive::Look band(float left, float right, float top, float height) {
    UIAdaptive::Look l;
    l.anchorMin = Vec2{0, 1};
    l.anchorMax = Vec2{1, 1};
    l.pivot = Vec2{0.5f, 1};
    // The width is relative to the parent's: insets of 10 and 30 give -40, and shifting the middle
    // by -10 puts the left edge at 10.
    l.size = Vec2{-(left + right), height};
    l.position = Vec2{(left - right) * 0.5f, -top};
    return l;
}

UIAdaptive& adapt(Component* on) { return UIAdaptive::of(*on->object()); }

void fingerSized(Component* control) {
    // Looks at the control's own components, not at its children, and skips graphics that take no
    // pointer.
    for (auto& c : control->object()->components())
        if (auto* g = dynamic_cast<UIGraphic*>(c.get()); g && g->raycastTarget()) g->setMinHitSize({48, 48});
}

UISlider* gauge(const std::string& name, Transform* parent, Vec2 size, Vec2 at, Color fill) {
    auto* o = SceneObject::create(name, parent);
    RectTransform* root = rectOn(*o, size, at);
    UIImage* back = sliced("Background", &root->transform(), "ui_run_bar", {}, {}, 1.0f);
    back->rectTransform()->stretch();
    RectTransform* area = stretchRect("Fill Area", &root->transform());
    area->stretch(3, 3, 3, 3);
    auto* fo = SceneObject::create("Fill", &area->transform());
    auto* fr = fo->addComponent<RectTransform>();
    fr->setAnchors({0, 0}, {1, 1});
    fr->setOffsets({0, 0}, {0, 0});
    auto* fi = fo->addComponent<UIImage>();
    fi->setColor(fill);
    fi->setRaycastTarget(false);
    auto* s = o->addComponent<UISlider>();
    s->setFillRect(fr);
    s->setRange(0, 1);
    s->setInteractable(false);
    s->setNavigable(false);
    UIColorBlock colors;
    // The slider is made non-interactable above, so it shows its disabled tint; white leaves the
    // background art's colours unchanged.
    colors.disabled = Color::white();
    s->setColors(colors);
    s->setTargetGraphic(back);
    s->setValueWithoutNotify(0);
    return s;
}

}  // namespace Quillbrook::Mirelight::uiparts
