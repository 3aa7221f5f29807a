/*
 * Builds controls as small trees of objects, with rect() making the elements and image() and
 * text() adding a graphic to them. Composite controls create their parts first, then add the
 * controlling component and hand it those parts. Anchors let the parts follow a later resize of
 * the root, but margins worked out from the height are fixed numbers taken at build time and need
 * setting again if the height changes.
 */
#include "engine/ui/UIFactory.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIListLayout.h"
#include "engine/ui/UIMask.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UIText.h"
#include "engine/ui/UIToggle.h"

namespace engine {
namespace {
// These colours are shared between controls: kFace paints the button, the slider handle and the
// toggle box, so changing it alters all three.
constexpr Color kFace{0.93f, 0.90f, 0.82f, 1};
constexpr Color kInk{0.16f, 0.13f, 0.18f, 1};
constexpr Color kTrack{0.25f, 0.22f, 0.30f, 1};
constexpr Color kFill{0.45f, 0.78f, 0.55f, 1};
constexpr Color kFrame{0.12f, 0.11f, 0.16f, 0.92f};
}  // namespace

Canvas* UIFactory::canvas(const std::string& name, int sortingOrder) {
    SceneObject* o = SceneObject::create(name);
    o->addComponent<RectTransform>();
    auto* c = o->addComponent<Canvas>();
    c->setSortingOrder(sortingOrder);
    return c;
}

RectTransform* UIFactory::rect(const std::string& name, Transform* parent, Vec2 size, Vec2 position) {
    SceneObject* o = SceneObject::create(name, parent);
    auto* rt = o->addComponent<RectTransform>();
    // A new rect transform has equal, centred anchors and a centred pivot, so the size delta is
    // the full size and the position is the offset between the two centres.
    rt->setSizeDelta(size);
    rt->setAnchoredPosition(position);
    return rt;
}

UIImage* UIFactory::image(const std::string& name, Transform* parent, Vec2 size, Vec2 position, const Color& color,
                          const Sprite& sprite) {
    RectTransform* rt = rect(name, parent, size, position);
    auto* img = rt->object()->addComponent<UIImage>(sprite);
    img->setColor(color);
    return img;
}

UIText* UIFactory::text(const std::string& name, Transform* parent, const std::string& text, int fontSize, Vec2 size,
                        Vec2 position, TextAlign align) {
    RectTransform* rt = rect(name, parent, size, position);
    auto* t = rt->object()->addComponent<UIText>(text, fontSize);
    t->setAlignment(align);
    return t;
}

UIButton* UIFactory::button(const std::string& name, Transform* parent, const std::string& label, Vec2 size,
                            Vec2 position) {
    UIImage* face = image(name, parent, size, position, kFace);
    auto* b = face->object()->addComponent<UIButton>();
    b->setTargetGraphic(face);
    UIText* t = text("Label", &face->transform(), label, 20, {}, {}, TextAlign::MiddleCenter);
    // Stretching replaces the empty size given above: a 160 by 40 button leaves a label area of
    // 148 by 36.
    t->rectTransform()->stretch(6, 2, 6, 2);
    t->setColor(kInk);
    t->setBestFit(true, 8);
    return b;
}

UISlider* UIFactory::slider(const std::string& name, Transform* parent, Vec2 size, Vec2 position, float min, float max,
                            float value, bool wholeNumbers) {
    RectTransform* root = rect(name, parent, size, position);
    Transform* rt = &root->transform();
    const float h = size.y;
    UIImage* bg = image("Background", rt, {}, {}, kTrack);
    // The bar takes the middle 40% of the height: on a slider 20 high it runs from 6 to 14.
    bg->rectTransform()->setAnchors({0, 0.3f}, {1, 0.7f});
    bg->rectTransform()->setOffsets({0, 0}, {0, 0});
    RectTransform* fillArea = rect("Fill Area", rt, {}, {});
    fillArea->setAnchors({0, 0.3f}, {1, 0.7f});
    fillArea->setOffsets({h * 0.25f, 0}, {-h * 0.25f, 0});
    UIImage* fill = image("Fill", &fillArea->transform(), {}, {}, kFill);
    fill->rectTransform()->setAnchors({0, 0}, {1, 1});
    // The fill reaches back over the area's insets. On a 200 by 20 slider the area spans 5 to 195
    // and the fill 0 to 200; with its anchors brought together at the left end it would still be
    // 10 wide.
    fill->rectTransform()->setOffsets({-h * 0.25f, 0}, {h * 0.25f, 0});
    RectTransform* slideArea = rect("Handle Slide Area", rt, {}, {});
    // Half a handle's width is kept free at each end, so a handle centred on either end stays
    // inside the slider: for 200 by 20 the area spans 10 to 190.
    slideArea->stretch(h * 0.5f, 0, h * 0.5f, 0);
    UIImage* handle = image("Handle", &slideArea->transform(), {h, 0}, {}, kFace);
    // Equal x anchors keep the handle h wide, while the split y anchors with a size delta of 0
    // give it the area's full height.
    handle->rectTransform()->setAnchors({0, 0}, {0, 1});

    auto* s = root->object()->addComponent<UISlider>();
    s->setTargetGraphic(handle);
    s->setFillRect(fill->rectTransform());
    s->setHandleRect(handle->rectTransform());
    s->setWholeNumbers(wholeNumbers);
    // The whole-number mode and range come before the value, so the starting value is not set
    // against the slider's default limits.
    s->setRange(min, max);
    s->setValueWithoutNotify(value);
    return s;
}

UIToggle* UIFactory::toggle(const std::string& name, Transform* parent, const std::string& label, Vec2 size,
                            Vec2 position, bool on) {
    RectTransform* root = rect(name, parent, size, position);
    const float box = size.y;
    // The box is a square as high as the toggle. With its centre half a box from the left edge, a
    // height of 30 makes it span 0 to 30.
    UIImage* bg = image("Background", &root->transform(), {box, box}, {box * 0.5f, 0}, kFace);
    bg->rectTransform()->setAnchors({0, 0.5f}, {0, 0.5f});
    UIImage* mark = image("Checkmark", &bg->transform(), {}, {}, kFill);
    mark->rectTransform()->stretch(box * 0.2f, box * 0.2f, box * 0.2f, box * 0.2f);
    // The pointer passes through the mark to the box behind it.
    mark->setRaycastTarget(false);
    UIText* t = text("Label", &root->transform(), label, 20, {}, {}, TextAlign::MiddleLeft);
    // The label starts 8 units past the box, at 38 for a height of 30, so the toggle must be wider
    // than that to leave room for text.
    t->rectTransform()->stretch(box + 8, 0, 0, 0);
    t->setBestFit(true, 8);

    auto* tg = root->object()->addComponent<UIToggle>();
    tg->setTargetGraphic(bg);
    tg->setCheckmark(mark);
    tg->setIsOnWithoutNotify(on);
    return tg;
}

UIScrollView* UIFactory::scrollView(const std::string& name, Transform* parent, Vec2 size, Vec2 position,
                                    float rowSpacing) {
    UIImage* frame = image(name, parent, size, position, kFrame);
    RectTransform* viewport = rect("Viewport", &frame->transform(), {}, {});
    viewport->stretch(4, 4, 4, 4);
    viewport->object()->addComponent<UIMask>();
    // A clear catcher, so a drag on the gaps between rows still scrolls.
    viewport->object()->addComponent<UIImage>()->setColor(Color::clear());
    RectTransform* content = rect("Content", &viewport->transform(), {}, {});
    // Content spans the viewport's width and hangs from its top edge. With the pivot there too,
    // added height extends downwards: 300 units of rows reach from 0 to -300 below the edge.
    content->setAnchors({0, 1}, {1, 1});
    content->setPivot({0.5f, 1});
    content->setOffsets({0, 0}, {0, 0});
    auto* list = content->object()->addComponent<UIListLayout>();
    list->setSpacing({0, rowSpacing});
    list->setFitHeight(true);

    // The scroll view sits on the frame, above the viewport and rows, so a drag begun on them can
    // find it as the nearest handler up the tree.
    auto* s = frame->object()->addComponent<UIScrollView>();
    s->setViewport(viewport);
    s->setContent(content);
    return s;
}

}  // namespace engine
