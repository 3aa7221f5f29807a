#include "Prefabs/Options/OptionWindowPrefab.h"

#include "Input/InputEx.h"
#include "Options/GameOptionScript.h"
#include "Options/OptionWindowScript.h"
#include "Scenes/UiParts.h"
#include "UI/BilingualText.h"
#include "UI/ButtonEx.h"
#include "UI/CheckBoxEx.h"
#include "UI/SliderEx.h"
#include "UI/UIButton.h"
#include "UI/UICheckBox.h"
#include "UI/UIHolderScript.h"
#include "UI/UISlider.h"
#include "UI/UIUpDown.h"
#include "engine/core/Prefab.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIListLayout.h"
#include "engine/ui/UIText.h"

namespace Quillbrook::Mirelight {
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

// Over the run's windows and its enter button.
constexpr int kCanvasOrder = 100;

// Ten rows fit between the title and the hint (the full-screen row is the tenth).
constexpr Vec2 kRowSize{520, 40};
constexpr int kRows = 10;
constexpr float kRowGap = 3;
constexpr float kControlX = 140;  // the middle of a row's control, right of its name
constexpr int kNameFont = 24;

constexpr Color kInk{0.16f, 0.10f, 0.06f, 1};
constexpr Color kInkHot{0.60f, 0.14f, 0.05f, 1};
constexpr Color kGold{1.0f, 0.86f, 0.42f, 1};
constexpr Color kPaper{0.96f, 0.95f, 0.90f, 1};
constexpr Color kSky{0.72f, 0.82f, 1.0f, 1};
constexpr Color kRowPaper{1, 1, 1, 0.92f};
constexpr Color kRowCursor{1.0f, 0.80f, 0.36f, 1};
constexpr Color kRowPress{0.82f, 0.80f, 0.76f, 1};
constexpr Color kFill{0.36f, 0.76f, 0.96f, 1};

using uiparts::rectOn;

UIImage* picture(const std::string& name, Transform* parent, const char* sprite, Vec2 size, Vec2 at, Color color) {
    UIImage* img = uiparts::image(name, parent, sprite, size, at);
    img->setColor(color);
    return img;
}

// A dark plate with a light red rim (close, quit).
engine::UIButton* plateButton(const std::string& name, Transform* parent, Vec2 size, Vec2 at) {
    engine::UIButton* b = engine::UIFactory::button(name, parent, "", size, at);
    if (auto* img = b->object()->getComponent<UIImage>()) {
        img->setSprite(SpriteLibrary::get("ui_run_plate"));
        img->setType(UIImage::Type::Sliced);
        img->setColor(Color::white());
    }
    b->setNavigable(false);
    return b;
}

UIText* bilingual(const std::string& name, Transform* parent, const char* jp, const char* en, int size, Vec2 box,
                  Vec2 at, Color color, TextAlign align) {
    UIText* t = uiparts::label(name, parent, jp, size, box, at, color, static_cast<int>(align));
    t->setBestFit(true, 10);
    t->object()->addComponent<BilingualText>(std::array<std::string, 2>{jp, en});
    return t;
}

// The common part of a row: a paper card that turns gold under the cursor.
template <class Row>
Row* rowBase(SceneObject& root) {
    rectOn(root, kRowSize);
    auto* card = root.addComponent<UIImage>(SpriteLibrary::get("ui_run_card"));
    card->setType(UIImage::Type::Sliced);
    card->setBorderScale(0.75f);
    card->setColor(kRowPaper);
    auto* row = root.addComponent<Row>();
    row->m_defaultColor = kRowPaper;
    row->m_inCursorColor = kRowCursor;
    row->m_isPressColor = kRowPress;
    row->m_defaultTextColor = kInk;
    row->m_inCursorTextColor = kInkHot;
    row->m_isPressTextColor = kInk;
    row->m_nameBox = {270, 40};
    row->m_nameAt = {-115, 0};
    return row;
}

// An arrow button of a chooser; `right` mirrors the left-pointing arrow.
ButtonEx* arrow(const std::string& name, Transform* parent, float x, bool right) {
    auto* o = SceneObject::create(name, parent);
    rectOn(*o, {40, 34}, {x, 0});
    if (right) o->transform().setLocalScale({-1, 1, 1});
    auto* img = o->addComponent<UIImage>(SpriteLibrary::get("ui_opt_arrow"));
    img->setPreserveAspect(true);
    auto* b = o->addComponent<ButtonEx>();
    b->m_defaultColor = {0.42f, 0.26f, 0.14f, 1};
    b->m_inCursorColor = b->m_defaultColor;
    b->m_isPressColor = {0.92f, 0.36f, 0.10f, 1};
    img->setColor(b->m_defaultColor);
    return b;
}

void buildSliderRow(SceneObject& root) {
    auto* row = rowBase<UISlider>(root);
    auto* o = SceneObject::create("Slider", &root.transform());
    RectTransform* r = rectOn(*o, {210, 26}, {kControlX, 0});
    Transform* t = &r->transform();
    UIImage* back = uiparts::sliced("Background", t, "ui_run_bar", {}, {}, 1.0f);
    back->rectTransform()->stretch(0, 4, 0, 4);
    back->setRaycastTarget(true);  // a press on the track jumps the value there
    RectTransform* area = uiparts::stretchRect("Fill Area", t);
    area->stretch(4, 8, 4, 8);
    auto* fillObj = SceneObject::create("Fill", &area->transform());
    auto* fill = fillObj->addComponent<RectTransform>();
    fill->setAnchors({0, 0}, {1, 1});
    fill->setOffsets({0, 0}, {0, 0});
    auto* fillImg = fillObj->addComponent<UIImage>();
    fillImg->setColor(kFill);
    fillImg->setRaycastTarget(false);
    RectTransform* slide = uiparts::stretchRect("Handle Slide Area", t);
    slide->stretch(12, 0, 12, 0);
    auto* handleObj = SceneObject::create("Handle", &slide->transform());
    auto* handle = handleObj->addComponent<RectTransform>();
    handle->setAnchors({0, 0}, {0, 1});
    handle->setSizeDelta({24, 0});
    handleObj->addComponent<UIImage>(SpriteLibrary::get("ui_opt_knob"))->setPreserveAspect(true);

    auto* s = o->addComponent<SliderEx>();
    s->setFillRect(fill);
    s->setHandleRect(handle);
    s->setWholeNumbers(true);
    s->setRange(-40, 0);
    s->setNavigable(false);  // the list's cursor moves over the rows, not the UI's selection
    engine::UIColorBlock plain;
    plain.highlighted = plain.pressed = plain.selected = Color::white();
    s->setColors(plain);
    s->setTargetGraphic(back);
    row->m_slider = s;
}

void buildUpDownRow(SceneObject& root) {
    auto* row = rowBase<UIUpDown>(root);
    Transform* t = &root.transform();
    row->m_downButton = arrow("Down", t, kControlX - 82, false);
    row->m_valueText =
        uiparts::label("Value", t, "", 22, {116, 34}, {kControlX, 0}, kInk, static_cast<int>(TextAlign::MiddleCenter));
    row->m_valueText->setBestFit(true, 10);
    row->m_upButton = arrow("Up", t, kControlX + 82, true);
}

void buildCheckRow(SceneObject& root) {
    auto* row = rowBase<UICheckBox>(root);
    // The box sits at the right end: the long names of these rows get the room.
    row->m_nameBox = {420, 40};
    row->m_nameAt = {-40, 0};
    auto* o = SceneObject::create("Box", &root.transform());
    rectOn(*o, {36, 34}, {kRowSize.x / 2 - 34, 0});
    auto* img = o->addComponent<UIImage>(SpriteLibrary::get("ui_opt_box"));
    img->setType(UIImage::Type::Sliced);
    auto* button = o->addComponent<engine::UIButton>();
    button->setNavigable(false);
    button->setTargetGraphic(img);
    UIImage* tick = picture("Tick", &o->transform(), "ui_opt_tick", {26, 24}, {1, 1}, {0.10f, 0.55f, 0.25f, 1});
    tick->setPreserveAspect(true);
    auto* box = o->addComponent<CheckBoxEx>();
    box->m_checkImage = tick;
    row->m_checkBox = box;
}

void buildButtonRow(SceneObject& root) {
    auto* row = rowBase<UIButton>(root);
    auto* o = SceneObject::create("Button", &root.transform());
    rectOn(*o, {200, 32}, {kControlX, 0});
    auto* img = o->addComponent<UIImage>(SpriteLibrary::get("ui_run_slot"));
    img->setType(UIImage::Type::Sliced);
    img->setRaycastTarget(false);
    row->m_button = o->addComponent<ButtonEx>();
}

// One status row: the name on the left, the value on the right.
SceneObject* statusRow(Transform* parent) {
    auto* o = SceneObject::create("StatusRow", parent);
    rectOn(*o, {266, 26});
    UIText* name = uiparts::label("Name", &o->transform(), "", 18, {176, 24}, {-43, 0}, kPaper,
                                  static_cast<int>(TextAlign::MiddleLeft));
    name->setBestFit(true, 9);
    UIText* value = uiparts::label("Value", &o->transform(), "", 18, {84, 24}, {89, 0}, kPaper,
                                   static_cast<int>(TextAlign::MiddleRight));
    value->setBestFit(true, 9);
    return o;
}

GameOptionScript* buildStatus(Transform* window) {
    auto* panel = SceneObject::create("Status", window);
    rectOn(*panel, {290, 440}, {292, -24});
    Transform* p = &panel->transform();
    UIImage* inset = uiparts::sliced("Inset", p, "ui_run_slot", {290, 440}, {}, 2);
    inset->setColor({1, 1, 1, 0.9f});
    bilingual("Header", p, "ステータス", "Status", 24, {260, 34}, {0, 194}, kGold, TextAlign::MiddleCenter);

    auto* list = SceneObject::create("Rows", p);
    rectOn(*list, {270, 300}, {0, 24});
    auto* layout = list->addComponent<engine::UIListLayout>();
    layout->setCellSize({266, 26});
    layout->setSpacing({0, 2});
    layout->setPadding(2, 2, 0, 0);
    SceneObject* first = statusRow(&list->transform());

    engine::UIButton* end = plateButton("EndButton", p, {220, 44}, {0, -184});
    if (Transform* l = end->object()->transform().find("Label")) {
        auto* text = l->object()->getComponent<UIText>();
        text->setColor({1.0f, 0.75f, 0.75f, 1});
        text->setFontSize(22);
        l->object()->addComponent<BilingualText>(std::array<std::string, 2>{"ゲーム終了", "Quit game"});
    }

    auto* status = panel->addComponent<GameOptionScript>();
    status->m_textTemplate = first;
    status->m_endButton = end;
    status->c1 = kSky;
    status->c2 = kPaper;
    return status;
}

void buildOptionWindow(SceneObject& root) {
    auto* rt = root.addComponent<RectTransform>();
    rt->stretch();
    root.addComponent<engine::Canvas>()->setSortingOrder(kCanvasOrder);
    Transform* r = &root.transform();
    uiparts::dimmer(r, 0.55f);

    UIImage* frame = uiparts::sliced("Window", r, "ui_run_window", {900, 520}, {}, 3);
    Transform* w = &frame->transform();
    bilingual("Title", w, "オプション", "Options", 32, {400, 40}, {-170, 228}, kGold, TextAlign::MiddleCenter);
    bilingual("Hint", w, "↑↓ 選ぶ　←→ 変える　Z 決定　X 閉じる", "↑↓ select   ←→ change   Z toggle   X close", 18,
              {520, 26}, {-170, -240}, kSky, TextAlign::MiddleCenter);

    engine::UIButton* close = plateButton("Close", w, {52, 46}, {404, 220});
    picture("X", &close->object()->transform(), "ui_opt_close", {22, 22}, {}, {1.0f, 0.75f, 0.75f, 1});

    // The rows' templates: kept switched off, out of the list.
    auto* templates = SceneObject::create("Templates", w);
    templates->addComponent<RectTransform>();
    templates->setActive(false);
    Transform* tt = &templates->transform();
    auto make = [&](const char* name, void (*build)(SceneObject&)) {
        auto* o = SceneObject::create(name, tt);
        build(*o);
        return o;
    };
    SceneObject* sliderRow = make("SliderRow", buildSliderRow);
    SceneObject* upDownRow = make("UpDownRow", buildUpDownRow);
    SceneObject* checkRow = make("CheckRow", buildCheckRow);
    SceneObject* buttonRow = make("ButtonRow", buildButtonRow);

    auto* listObj = SceneObject::create("List", w);
    rectOn(*listObj, {kRowSize.x, kRows * kRowSize.y + (kRows - 1) * kRowGap}, {-170, -10});
    auto* layout = listObj->addComponent<engine::UIListLayout>();
    layout->setCellSize(kRowSize);
    layout->setSpacing({0, kRowGap});
    auto* holder = listObj->addComponent<UIHolderScript>();
    holder->m_slider = sliderRow->getComponent<UISlider>();
    holder->m_upDown = upDownRow->getComponent<UIUpDown>();
    holder->m_checkBox = checkRow->getComponent<UICheckBox>();
    holder->m_button = buttonRow->getComponent<UIButton>();
    holder->m_font = kNameFont;

    GameOptionScript* status = buildStatus(w);

    // Enter, Z, Space and pad A work the list even where the run's own enter
    // button is hidden: on this canvas, this one is pressed.
    auto* enterObj = SceneObject::create("Enter", r);
    enterObj->addComponent<RectTransform>()->setSizeDelta({0, 0});
    auto* enter = enterObj->addComponent<engine::UIButton>();
    enter->setSubmitTarget(true);
    enter->setNavigable(false);
    enter->addClickListener([] { InputEx::SetEnter(); });

    // Last, so it wakes after the rows' templates and the status list.
    auto* window = root.addComponent<OptionWindowScript>();
    window->m_uiHolder = holder;
    window->m_option = status;
    window->m_cancelButton = close;
}
}  // namespace

void registerOptionWindowPrefab() { engine::Prefab::registerPrefab("OptionWindow", buildOptionWindow); }

}  // namespace Quillbrook::Mirelight
