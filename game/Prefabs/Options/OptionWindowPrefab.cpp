/*
 * Builds the options window as one prefab on a single root: a dimmed canvas, a framed window with
 * the settings in one region and the way on with the run's status in another, a question panel
 * over both, and an invisible enter button. The helpers each build one part and return the object
 * or script that a later part needs; buildOptionWindow then ties them together through
 * OptionWindowScript. Sizes and positions are given for the wide layout first, and adapt() adds
 * what differs on compact and tall screens. The parts are made from back to front, so the order of
 * creation is part of the layout.
 */
#include "Prefabs/Options/OptionWindowPrefab.h"

#include "Input/DeviceWords.h"
#include "Input/InputEx.h"
#include "Options/GameOptionScript.h"
#include "Options/OptionWindowScript.h"
#include "Options/PauseMenuScript.h"
#include "Prefabs/Options/OptionRows.h"
#include "Scenes/UiParts.h"
#include "UI/BilingualText.h"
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
#include "engine/ui/UIScrollView.h"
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
using engine::UISizeClass;
using engine::UIText;
using engine::Vec2;
using namespace optionrows;
using uiparts::adapt;
using uiparts::rectOn;

// Over the run's windows and its enter button.
constexpr int kCanvasOrder = 100;
// Handed on to the holder as m_font; the texts built here set their own sizes.
constexpr int kNameFont = 24;

// The layout by the screen's size class. Wide (a desktop window, a tablet):
// a 900 x 520 window, the settings at the left and the way on with the
// run's status at the right. Compact (a phone held sideways): the window
// fills the screen, both columns scroll. Tall (a phone upright): the way on
// and the status above, the settings below, each scrolling.
constexpr Vec2 kWindow{900, 520};
// Nine rows of 44 with eight gaps of 3 take 396 + 24 = 420 units, just inside the wide region's
// 428. At 52 with gaps of 4 they take 468 + 32 = 500. A tenth row, or a taller one, makes the wide
// window scroll too.
constexpr float kRowWide = 44, kRowPhone = 52;

// A scroll view without a frame of its own, as wide as its rows.
engine::UIScrollView* region(const std::string& name, Transform* parent, Vec2 size, Vec2 at, float spacing) {
    engine::UIScrollView* s = engine::UIFactory::scrollView(name, parent, size, at, spacing);
    // Cleared, not removed: the image component stays, and the side region fetches it again to
    // give it a sprite and a colour.
    if (auto* frame = s->object()->getComponent<UIImage>()) frame->setColor(Color::clear());
    s->setScrollSensitivity(48);
    return s;
}

// Returns the script rather than the panel, since the window script needs it as m_option. The one
// row made here is the script's template for its lines.
GameOptionScript* buildStatus(Transform* side) {
    auto* panel = SceneObject::create("Status", side);
    rectOn(*panel, {270, 40});
    auto* layout = panel->addComponent<engine::UIListLayout>();
    // The heights of 40 and 30 given to the panel and the list are only starting values, as both
    // layouts fit their height to what they hold.
    layout->setFitHeight(true);
    layout->setSpacing({0, 2});
    Transform* p = &panel->transform();
    bilingual("Header", p, "ステータス", "Status", 24, {260, 34}, {}, kGold, TextAlign::MiddleCenter);

    auto* list = SceneObject::create("Rows", p);
    rectOn(*list, {270, 30});
    auto* rows = list->addComponent<engine::UIListLayout>();
    rows->setCellSize({0, 24});
    rows->setSpacing({0, 2});
    rows->setFitHeight(true);
    SceneObject* first = statusRow(&list->transform());

    auto* status = panel->addComponent<GameOptionScript>();
    status->m_textTemplate = first;
    status->c1 = kSky;
    status->c2 = kPaper;
    return status;
}

// Resume, Give up, Back to the title, Quit: those of the place show.
PauseMenuScript* buildWayOn(SceneObject& root, Transform* side) {
    // The buttons go into the side column, while the script that holds them goes on the window's
    // root.
    auto* group = SceneObject::create("WayOn", side);
    rectOn(*group, {270, 40});
    auto* layout = group->addComponent<engine::UIListLayout>();
    layout->setCellSize({0, 44});
    layout->setSpacing({6, 6});
    layout->setFitHeight(true);
    engine::UIAdaptive::Look phone;
    phone.cellSize = Vec2{0, 48};
    adapt(layout).in(UISizeClass::Compact, phone);
    engine::UIAdaptive::Look tall;
    // With all four buttons shown, two columns need 2 x 44 + 6 = 94 units of height instead of 4 x
    // 44 + 3 x 6 = 194, which leaves more of the low upper region to the status.
    tall.columns = 2;
    adapt(layout).in(UISizeClass::Tall, tall);
    Transform* g = &group->transform();

    auto* pause = root.addComponent<PauseMenuScript>();
    pause->m_resumeButton = labelledPlate("ResumeButton", g, "再開", "Resume", kGold);
    pause->m_giveUpButton = labelledPlate("GiveUpButton", g, "あきらめる", "Give up", kPaper);
    pause->m_titleButton = labelledPlate("TitleButton", g, "タイトルへ戻る", "Back to the title", kPaper);
    pause->m_quitButton = labelledPlate("QuitButton", g, "ゲーム終了", "Quit", {1.0f, 0.75f, 0.75f, 1});
    return pause;
}

// The question before giving up or quitting, over the whole window.
void buildQuestion(PauseMenuScript& pause, Transform* root) {
    // Stretched over the canvas root, not the window frame, so the dimmer covers the window and
    // all around it.
    RectTransform* holder = uiparts::stretchRect("Question", root);
    uiparts::dimmer(&holder->transform(), 0.5f);
    UIImage* panel = uiparts::sliced("Panel", &holder->transform(), "ui_run_window", {480, 230}, {}, 3);
    adapt(panel).in(UISizeClass::Tall, uiparts::pin({0.5f, 0.5f}, {}, {380, 260}));
    Transform* p = &panel->transform();
    UIText* text = uiparts::label("Text", p, "", 24, {}, {}, kPaper, static_cast<int>(TextAlign::MiddleCenter));
    text->rectTransform()->setAnchors({0, 0}, {1, 1});
    // The buttons reach up to 18 + 52 = 70 from the panel's bottom; the text starts at 84, so the
    // two stay 14 apart.
    text->rectTransform()->setOffsets({20, 84}, {-20, -16});
    text->setWrap(true);
    text->setBestFit(true, 12);
    engine::UIButton* no = plateButton("NoButton", p, {170, 52}, {0, 0});
    engine::UIButton* yes = plateButton("YesButton", p, {170, 52}, {0, 0});
    for (engine::UIButton* b : {no, yes}) {
        b->setNavigable(true);  // the keys answer it
        auto* r = b->object()->getComponent<RectTransform>();
        r->setAnchors({0.5f, 0}, {0.5f, 0});
        r->setPivot({0.5f, 0});
    }
    // Two buttons of 170 centred at -95 and 95 span -180 to 180 with a gap of 20. That is 360 in
    // all, which still fits the tall layout's panel of 380; wider buttons would not.
    no->object()->getComponent<RectTransform>()->setAnchoredPosition({-95, 18});
    yes->object()->getComponent<RectTransform>()->setAnchoredPosition({95, 18});
    if (UIText* l = no->object()->getComponentInChildren<UIText>()) {
        l->setColor(kPaper);
        l->setFontSize(22);
        l->setBestFit(true, 12);
        // This label keeps the same words for both questions, so it carries its own pair. The
        // other one gets no words here and is handed to the pause script as m_yesText.
        l->object()->addComponent<BilingualText>(std::array<std::string, 2>{"キャンセル", "Cancel"});
    }
    if (UIText* l = yes->object()->getComponentInChildren<UIText>()) {
        l->setColor({1.0f, 0.75f, 0.75f, 1});
        l->setFontSize(22);
        l->setBestFit(true, 12);
        pause.m_yesText = l;
    }
    // The holder, not the panel: switching it shows or hides the dimmer and the panel together.
    pause.m_question = holder->object();
    pause.m_questionText = text;
    pause.m_yesButton = yes;
    pause.m_noButton = no;
}

void buildOptionWindow(SceneObject& root) {
    auto* rt = root.addComponent<RectTransform>();
    rt->stretch();
    root.addComponent<engine::Canvas>()->setSortingOrder(kCanvasOrder);
    Transform* r = &root.transform();
    uiparts::dimmer(r, 0.55f);

    UIImage* frame = uiparts::sliced("Window", r, "ui_run_window", kWindow, {}, 3);
    adapt(frame)
        .in(UISizeClass::Compact, uiparts::stretch({0, 0}, {1, 1}, 6, 6, 6, 6))
        .in(UISizeClass::Tall, uiparts::stretch({0, 0}, {1, 1}, 4, 4, 4, 4));
    Transform* w = &frame->transform();
    UIText* title =
        bilingual("Title", w, "オプション", "Options", 32, {400, 40}, {-170, 228}, kGold, TextAlign::MiddleCenter);
    adapt(title).in(UISizeClass::Compact, uiparts::pin({0, 1}, {18, -8}, {200, 40}));
    engine::UIAdaptive::Look titleFont;
    titleFont.fontSize = 28;
    adapt(title).in(UISizeClass::Compact, titleFont);
    UIText* hint =
        uiparts::label("Hint", w, "", 18, {520, 26}, {-170, -240}, kSky, static_cast<int>(TextAlign::MiddleCenter));
    hint->setBestFit(true, 12);
    DevicePrompt::Attach(hint, DeviceWords::Prompt::OptionsHint);
    // On a compact screen the hint shares the top line: it starts at 220, past the title's end at
    // 18 + 200 = 218, and leaves 70 at the right, where the close button takes 8 + 52 = 60. Change
    // one of the three and check the others.
    adapt(hint)
        .in(UISizeClass::Compact, uiparts::band(220, 70, 14, 28))
        .in(UISizeClass::Tall, uiparts::band(16, 16, 50, 24));

    engine::UIButton* close = plateButton("Close", w, {52, 48}, {404, 220});
    adapt(close).in(UISizeClass::Compact, uiparts::pin({1, 1}, {-8, -6}, {52, 48}));
    uiparts::image("X", &close->object()->transform(), "ui_opt_close", {22, 22}, {})->setColor({1.0f, 0.75f, 0.75f, 1});

    // The rows' templates: kept switched off, out of the list.
    auto* templates = SceneObject::create("Templates", w);
    templates->addComponent<RectTransform>();
    // Switched off before the first row is made, so the templates are created under an inactive
    // parent.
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

    // The settings: nine rows that fit the wide window, scroll on a phone.
    engine::UIScrollView* settings = region("Settings", w, {528, 428}, {-170, -8}, 3);
    // Compact splits the width at 0.6 between this region and the side one, tall splits the height
    // at 0.6. Both regions must use the same fraction, or they overlap or leave a gap.
    adapt(settings)
        .in(UISizeClass::Compact, uiparts::stretch({0, 0}, {0.6f, 1}, 8, 8, 4, 48))
        .in(UISizeClass::Tall, uiparts::stretch({0, 0}, {1, 0.6f}, 6, 8, 6, 4));
    RectTransform* content = settings->content();
    auto* list = content->object()->getComponent<engine::UIListLayout>();
    list->setCellSize({0, kRowWide});
    engine::UIAdaptive::Look phoneRows;
    phoneRows.cellSize = Vec2{0, kRowPhone};
    phoneRows.spacing = Vec2{0, 4};
    adapt(list).in(UISizeClass::Compact, phoneRows);
    auto* holder = content->object()->addComponent<UIHolderScript>();
    // The holder takes the component of each template, so each build function must put that
    // component on the row's own root, not on a child.
    holder->m_slider = sliderRow->getComponent<UISlider>();
    holder->m_upDown = upDownRow->getComponent<UIUpDown>();
    holder->m_checkBox = checkRow->getComponent<UICheckBox>();
    holder->m_button = buttonRow->getComponent<UIButton>();
    holder->m_font = kNameFont;
    holder->m_scroll = settings;

    // The way on and the run's status.
    engine::UIScrollView* side = region("Side", w, {290, 440}, {292, -24}, 8);
    if (auto* inset = side->object()->getComponent<UIImage>()) {
        inset->setSprite(SpriteLibrary::get("ui_run_slot"));
        inset->setType(UIImage::Type::Sliced);
        inset->setBorderScale(2);
        inset->setColor({1, 1, 1, 0.9f});
    }
    // In the tall look the 80 keeps the top free for the hint, whose band ends at 50 + 24 = 74.
    adapt(side)
        .in(UISizeClass::Compact, uiparts::stretch({0.6f, 0}, {1, 1}, 4, 8, 8, 48))
        .in(UISizeClass::Tall, uiparts::stretch({0, 0.6f}, {1, 1}, 6, 4, 6, 80));
    side->content()->object()->getComponent<engine::UIListLayout>()->setPadding(8, 8, 8, 8);
    Transform* sc = &side->content()->transform();
    // Both go into the same list, so the order of these two calls puts the buttons above the
    // status.
    PauseMenuScript* pause = buildWayOn(root, sc);
    GameOptionScript* status = buildStatus(sc);
    buildQuestion(*pause, r);

    // Enter, Z, Space and pad A work the list even where the run's own enter
    // button is hidden: on this canvas, this one is pressed.
    auto* enterObj = SceneObject::create("Enter", r);
    // No size, so there is nothing to see or to tap; it only answers the submit keys.
    enterObj->addComponent<RectTransform>()->setSizeDelta({0, 0});
    auto* enter = enterObj->addComponent<engine::UIButton>();
    enter->setSubmitTarget(true);
    // Kept out of navigation, so moving through the rows cannot land on this unseen button.
    enter->setNavigable(false);
    enter->addClickListener([] { InputEx::SetEnter(); });

    // Last, so it wakes after the rows' templates, the status list and the way on.
    auto* window = root.addComponent<OptionWindowScript>();
    window->m_uiHolder = holder;
    window->m_option = status;
    window->m_cancelButton = close;
    window->m_pause = pause;
    // The link goes both ways: the window holds the pause script and the pause script the window.
    // Both sit on the same root.
    pause->m_window = window;
}
}  // namespace

void registerOptionWindowPrefab() { engine::Prefab::registerPrefab("OptionWindow", buildOptionWindow); }

}  // namespace Quillbrook::Mirelight
