/*
 * Assembles the settings rows, status rows and plate buttons of the options window out of UI
 * objects. Each settings row starts with rowBase, which puts the card and the row component on the
 * root; the builder then creates the control as a child and stores it in the row's field. Controls
 * hang from the right end through atRightEnd, and the row's name is inset to end before them. The
 * rows carry the cursor and press colours, so most controls are kept out of the UI's own
 * navigation.
 */
#include "Prefabs/Options/OptionRows.h"

#include "Scenes/UiParts.h"
#include "UI/BilingualText.h"
#include "UI/ButtonEx.h"
#include "UI/CheckBoxEx.h"
#include "UI/SliderEx.h"
#include "UI/UIButton.h"
#include "UI/UICheckBox.h"
#include "UI/UISlider.h"
#include "UI/UIUpDown.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"

namespace Quillbrook::Mirelight::optionrows {
namespace {
using engine::Color;
using engine::RectTransform;
using engine::SceneObject;
using engine::SpriteLibrary;
using engine::TextAlign;
using engine::Transform;
using engine::UIImage;
using engine::UIText;
using engine::Vec2;
using uiparts::rectOn;

constexpr Vec2 kRowSize{520, 44};
// The middle of a row's control, from the row's right end (140 right of
// the middle of a 520-unit row).
constexpr float kControlX = -120;
constexpr Color kRowPaper{1, 1, 1, 0.92f};
constexpr Color kRowCursor{1.0f, 0.80f, 0.36f, 1};
constexpr Color kRowPress{0.82f, 0.80f, 0.76f, 1};
constexpr Color kFill{0.36f, 0.76f, 0.96f, 1};

// Anchored at the row's right end, `x` from it.
RectTransform* atRightEnd(RectTransform* r, float x) {
    // With both anchors on the right edge, x keeps its distance when the row widens: -120 is 140
    // right of the middle in a 520-unit row and 180 in a 600-unit one.
    r->setAnchors({1, 0.5f}, {1, 0.5f});
    r->setAnchoredPosition({x, 0});
    return r;
}

UIImage* picture(const std::string& name, Transform* parent, const char* sprite, Vec2 size, Vec2 at, Color color) {
    UIImage* img = uiparts::image(name, parent, sprite, size, at);
    img->setColor(color);
    return img;
}

// The common part of a row: a paper card that turns gold under the cursor.
template <class Row>
Row* rowBase(SceneObject& root, float nameRight) {
    // nameRight is the room kept free for the control. A 210-unit slider centred at -120 reaches
    // 225 units in from the right end, so 250 leaves a gap of 25. Row can be any component that
    // has the colour and inset fields set below.
    rectOn(root, kRowSize);
    auto* card = root.addComponent<UIImage>(SpriteLibrary::get("ui_run_card"));
    card->setType(UIImage::Type::Sliced);
    card->setBorderScale(0.75f);
    // The same colour as m_defaultColor below, so the card already looks at rest when it is built.
    card->setColor(kRowPaper);
    auto* row = root.addComponent<Row>();
    row->m_defaultColor = kRowPaper;
    row->m_inCursorColor = kRowCursor;
    row->m_isPressColor = kRowPress;
    row->m_defaultTextColor = kInk;
    row->m_inCursorTextColor = kInkHot;
    row->m_isPressTextColor = kInk;
    row->m_nameInsets = {10, nameRight};
    return row;
}

// An arrow button of a chooser; `right` mirrors the left-pointing arrow.
ButtonEx* arrow(const std::string& name, Transform* parent, float x, bool right) {
    auto* o = SceneObject::create(name, parent);
    atRightEnd(rectOn(*o, {40, 34}), x);
    // A negative x scale flips the sprite about its pivot, so one picture serves both directions.
    if (right) o->transform().setLocalScale({-1, 1, 1});
    auto* img = o->addComponent<UIImage>(SpriteLibrary::get("ui_opt_arrow"));
    img->setPreserveAspect(true);
    // The touch area is larger than the 40 x 34 rectangle, to suit a finger.
    img->setMinHitSize({48, 48});
    auto* b = o->addComponent<ButtonEx>();
    b->m_defaultColor = {0.42f, 0.26f, 0.14f, 1};
    // Only a press recolours the arrow; the cursor is shown by the row's card.
    b->m_inCursorColor = b->m_defaultColor;
    b->m_isPressColor = {0.92f, 0.36f, 0.10f, 1};
    img->setColor(b->m_defaultColor);
    return b;
}
}  // namespace

engine::UIButton* plateButton(const std::string& name, Transform* parent, Vec2 size, Vec2 at) {
    engine::UIButton* b = engine::UIFactory::button(name, parent, "", size, at);
    if (auto* img = b->object()->getComponent<UIImage>()) {
        img->setSprite(SpriteLibrary::get("ui_run_plate"));
        img->setType(UIImage::Type::Sliced);
        img->setColor(Color::white());
        img->setMinHitSize({48, 48});
    }
    b->setNavigable(false);
    return b;
}

engine::UIButton* labelledPlate(const std::string& name, Transform* parent, const char* jp, const char* en, Color ink) {
    engine::UIButton* b = plateButton(name, parent, {250, 48}, {});
    // The label is found by the child name "Label"; if there is none, the plate is returned
    // without text, since plateButton creates it with an empty string.
    if (Transform* l = b->object()->transform().find("Label")) {
        auto* text = l->object()->getComponent<UIText>();
        text->setColor(ink);
        text->setFontSize(22);
        text->setBestFit(true, 12);
        BilingualText::Attach(text, jp, en);
    }
    return b;
}

UIText* bilingual(const std::string& name, Transform* parent, const char* jp, const char* en, int size, Vec2 box,
                  Vec2 at, Color color, TextAlign align) {
    // The label starts with the Japanese text; the BilingualText added below holds both languages.
    UIText* t = uiparts::label(name, parent, jp, size, box, at, color, static_cast<int>(align));
    t->setBestFit(true, 12);
    t->object()->addComponent<BilingualText>(std::array<std::string, 2>{jp, en});
    return t;
}

void buildSliderRow(SceneObject& root) {
    auto* row = rowBase<UISlider>(root, 250);
    auto* o = SceneObject::create("Slider", &root.transform());
    // As tall as the row: a finger anywhere over the track takes the knob.
    RectTransform* r = atRightEnd(rectOn(*o, {210, 44}), kControlX);
    Transform* t = &r->transform();
    UIImage* back = uiparts::sliced("Background", t, "ui_run_bar", {}, {}, 1.0f);
    // 13 units off the top and bottom of the 44-unit slider leave a bar 18 high.
    back->rectTransform()->stretch(0, 13, 0, 13);
    back->setRaycastTarget(true);  // a press on the track jumps the value there
    back->setMinHitSize({0, 48});
    RectTransform* area = uiparts::stretchRect("Fill Area", t);
    // Inset further than the bar, so the fill is 10 high and the bar shows as a rim around it.
    area->stretch(4, 17, 4, 17);
    auto* fillObj = SceneObject::create("Fill", &area->transform());
    auto* fill = fillObj->addComponent<RectTransform>();
    fill->setAnchors({0, 0}, {1, 1});
    // With zero offsets the fill's edges lie exactly on its anchors.
    fill->setOffsets({0, 0}, {0, 0});
    auto* fillImg = fillObj->addComponent<UIImage>();
    fillImg->setColor(kFill);
    // A press on the filled part has to reach the background behind it, which is the raycast
    // target.
    fillImg->setRaycastTarget(false);
    RectTransform* slide = uiparts::stretchRect("Handle Slide Area", t);
    // The side inset is half the 24-unit knob: its centre runs from 12 to 198 on the 210-unit
    // track, so its edges stop at 0 and 210.
    slide->stretch(12, 9, 12, 9);
    auto* handleObj = SceneObject::create("Handle", &slide->transform());
    auto* handle = handleObj->addComponent<RectTransform>();
    handle->setAnchors({0, 0}, {0, 1});
    // The anchors span the slide area's height, so the 0 here means full height, 44 - 18 = 26,
    // while the width is a fixed 24.
    handle->setSizeDelta({24, 0});
    handleObj->addComponent<UIImage>(SpriteLibrary::get("ui_opt_knob"))->setPreserveAspect(true);

    auto* s = o->addComponent<SliderEx>();
    s->setFillRect(fill);
    s->setHandleRect(handle);
    s->setWholeNumbers(true);
    // With whole numbers this gives 41 positions, both ends included.
    s->setRange(-40, 0);
    s->setNavigable(false);  // the list's cursor moves over the rows, not the UI's selection
    engine::UIColorBlock plain;
    // White leaves the tint unchanged, so these states do not recolour the track given as target
    // graphic below.
    plain.highlighted = plain.pressed = plain.selected = Color::white();
    s->setColors(plain);
    s->setTargetGraphic(back);
    row->m_slider = s;
}

void buildUpDownRow(SceneObject& root) {
    auto* row = rowBase<UIUpDown>(root, 250);
    Transform* t = &root.transform();
    // The arrows sit 82 to each side of the control's middle. The left one covers -222 to -182 and
    // the value box starts at -178; its 48-unit touch area ends right there, so a wider value box
    // would overlap it.
    row->m_downButton = arrow("Down", t, kControlX - 82, false);
    row->m_valueText =
        uiparts::label("Value", t, "", 22, {116, 34}, {}, kInk, static_cast<int>(TextAlign::MiddleCenter));
    // The label was made at the middle of the row; this moves it between the arrows.
    atRightEnd(row->m_valueText->rectTransform(), kControlX);
    row->m_valueText->setBestFit(true, 12);
    row->m_upButton = arrow("Up", t, kControlX + 82, true);
}

void buildCheckRow(SceneObject& root) {
    // The box sits at the right end: the long names of these rows get the room.
    auto* row = rowBase<UICheckBox>(root, 60);
    auto* o = SceneObject::create("Box", &root.transform());
    // The box spans 52 to 16 units from the right end, which fits the 60 kept free of the name.
    atRightEnd(rectOn(*o, {36, 34}), -34);
    auto* img = o->addComponent<UIImage>(SpriteLibrary::get("ui_opt_box"));
    img->setType(UIImage::Type::Sliced);
    img->setMinHitSize({48, 48});
    auto* button = o->addComponent<engine::UIButton>();
    button->setNavigable(false);
    button->setTargetGraphic(img);
    // A child of the box, so it moves with it; 26 x 24 inside 36 x 34 leaves a margin of about 5
    // on each side.
    UIImage* tick = picture("Tick", &o->transform(), "ui_opt_tick", {26, 24}, {1, 1}, {0.10f, 0.55f, 0.25f, 1});
    tick->setPreserveAspect(true);
    auto* box = o->addComponent<CheckBoxEx>();
    // The tick is a separate image so that CheckBoxEx can work on it without touching the box's
    // frame.
    box->m_checkImage = tick;
    row->m_checkBox = box;
}

void buildButtonRow(SceneObject& root) {
    // UIButton without a prefix is the game's row class; the engine's button is written
    // engine::UIButton in this code.
    auto* row = rowBase<UIButton>(root, 250);
    auto* o = SceneObject::create("Button", &root.transform());
    atRightEnd(rectOn(*o, {200, 32}), kControlX);
    auto* img = o->addComponent<UIImage>(SpriteLibrary::get("ui_run_slot"));
    img->setType(UIImage::Type::Sliced);
    // The slot picture takes no presses itself, so they go on to what lies behind it.
    img->setRaycastTarget(false);
    row->m_button = o->addComponent<ButtonEx>();
}

SceneObject* statusRow(Transform* parent) {
    auto* o = SceneObject::create("StatusRow", parent);
    rectOn(*o, {266, 24});
    UIText* name =
        uiparts::label("Name", &o->transform(), "", 18, {}, {}, kPaper, static_cast<int>(TextAlign::MiddleLeft));
    // Name and value share the row by fractions that must meet at 0.68: of 266 units the name gets
    // about 181 and the value about 85, each less a 4-unit margin at its outer end. The empty size
    // passed to the labels is replaced by these anchors and offsets.
    name->rectTransform()->setAnchors({0, 0}, {0.68f, 1});
    name->rectTransform()->setOffsets({4, 0}, {0, 0});
    name->setBestFit(true, 12);
    UIText* value =
        uiparts::label("Value", &o->transform(), "", 18, {}, {}, kPaper, static_cast<int>(TextAlign::MiddleRight));
    value->rectTransform()->setAnchors({0.68f, 0}, {1, 1});
    value->rectTransform()->setOffsets({0, 0}, {-4, 0});
    value->setBestFit(true, 12);
    // Both texts are still empty here; the caller has to fill them.
    return o;
}

}  // namespace Quillbrook::Mirelight::optionrows
