#include "Flow/TitleScript.h"
#include "Options/OptionWindowScript.h"
#include "Scenes/Flow/FlowScenes.h"
#include "Scenes/Flow/FlowUi.h"
#include "Scenes/UiParts.h"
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
using namespace engine;

// Above the live stage's canvas (which title mode hides anyway).
constexpr int kTitleCanvasOrder = 10;

using uiparts::adapt;

// The menu's buttons stack in a list (a hidden one closes up, one more fits).
UIButton* menuButton(TitleScript& title, const char* name, Transform* parent, const char* jp, const char* en) {
    UIButton* b = flowui::paperButton(name, parent, {240, 44}, {}, 24);
    uiparts::fingerSized(b);
    title.m_labels.push_back({flowui::buttonLabel(b), jp, en});
    return b;
}

UIButton* linkButton(TitleScript& title, const char* name, Transform* parent, const char* jp, const char* en) {
    UIButton* b = flowui::glassButton(name, parent, {172, 36}, {}, 18);
    uiparts::fingerSized(b);
    title.m_labels.push_back({flowui::buttonLabel(b), jp, en});
    return b;
}

RectTransform* listOf(const char* name, Transform* parent, Vec2 cell, Vec2 spacing, int columns) {
    RectTransform* r = UIFactory::rect(name, parent, {cell.x, 10});
    auto* l = r->object()->addComponent<UIListLayout>();
    l->setCellSize(cell);
    l->setSpacing(spacing);
    l->setColumns(columns);
    l->setFitHeight(true);
    return r;
}

// The options window comes from its own template; a title without one
// still works, its options button doing nothing.
void addOptionWindow(TitleScript& title, Transform* root) {
    const Prefab* options = Prefab::named("OptionWindow");
    if (!options->hasBuilder()) return;
    // Hidden by the title before its first frame (after the window's own
    // set-up, which runs once it has been active).
    SceneObject* window = options->instantiate(root);
    title.m_optionWindow = window;
    if (auto* script = window->getComponent<OptionWindowScript>()) title.m_optionCancelButton = script->m_cancelButton;
}
}  // namespace

void buildTitleScene(engine::Scene&) {
    Canvas* canvas = UIFactory::canvas("TitleCanvas", kTitleCanvasOrder);
    Transform* root = &canvas->transform();
    auto* title = canvas->object()->addComponent<TitleScript>();

    // The live stage shows through, a shade darker, so the menu reads on any field.
    auto* veil = UIFactory::image("Veil", root, {}, {}, {0.02f, 0.02f, 0.07f, 0.38f});
    veil->rectTransform()->stretch(-400, -200, -400, -200);
    veil->setRaycastTarget(false);

    // Wide: the logo over the menu, as the reference screen has them. A phone
    // held sideways: the logo at the left, the menu at the right. Upright:
    // the logo high, the menu under the middle.
    RectTransform* logo = UIFactory::rect("LogoHolder", root, {480, 134}, {0, 150});
    flowui::logo(&logo->transform(), 96, {}, 480);
    // Two thirds: 64 pixels a letter, a whole number of the font's own pixels.
    UIAdaptive::Look logoSide = uiparts::centred({0.25f, 0.5f}, {0, 10}, {480, 134});
    logoSide.scale = Vec2{2.0f / 3, 2.0f / 3};
    UIAdaptive::Look logoHigh = uiparts::pin({0.5f, 1}, {0, -120}, {480, 134});
    logoHigh.scale = logoSide.scale;
    adapt(logo).in(UISizeClass::Compact, logoSide).in(UISizeClass::Tall, logoHigh);
    UIText* maker = uiparts::label("Maker", root, "(C) Quillbrook", 16, {300, 22}, {0, 0}, flowui::kPaper,
                                   static_cast<int>(TextAlign::MiddleLeft));
    maker->rectTransform()->setAnchors({0, 0}, {0, 0});
    maker->rectTransform()->setPivot({0, 0});
    maker->rectTransform()->setAnchoredPosition({14, 10});

    // The menu's middle stays put as it grows (a button more, or one less).
    RectTransform* menu = UIFactory::rect("Buttons", root, {344, 10}, {0, -84});
    auto* stack = menu->object()->addComponent<UIListLayout>();
    stack->setSpacing({0, 16});
    stack->setFitHeight(true);
    UIAdaptive::Look stackPhone;
    stackPhone.spacing = Vec2{0, 12};
    adapt(stack).in(UISizeClass::Compact, stackPhone);
    adapt(menu)
        .in(UISizeClass::Compact, uiparts::centred({0.72f, 0.5f}, {0, 0}, {344, 10}))
        .in(UISizeClass::Tall, uiparts::pin({0.5f, 0.5f}, {0, -70}, {344, 10}));
    Transform* m = &menu->transform();
    title->m_buttonsParent = m;
    RectTransform* main = listOf("Menu", m, {0, 44}, {0, 8}, 1);
    main->object()->getComponent<UIListLayout>()->setPadding(52, 52, 0, 0);
    UIAdaptive::Look tallButtons;
    tallButtons.cellSize = Vec2{0, 48};
    tallButtons.spacing = Vec2{0, 6};
    adapt(main->object()->getComponent<UIListLayout>()).in(UISizeClass::Compact, tallButtons);
    Transform* mm = &main->transform();
    // First in the menu, over Start, when a run waits to be continued.
    title->m_continueButton = menuButton(*title, "ContinueButton", mm, "続きから", "Continue the run");
    title->m_button = menuButton(*title, "StartButton", mm, "はじめる", "Start");
    title->m_optionButton = menuButton(*title, "OptionButton", mm, "オプション", "Options");
    title->m_specialThanksButton =
        menuButton(*title, "SpecialThanksButton", mm, "スペシャルサンクス", "Special thanks");
    title->m_exitButton = menuButton(*title, "ExitButton", mm, "終了", "Exit");
    RectTransform* links = listOf("Links", m, {0, 36}, {12, 0}, 2);
    UIAdaptive::Look tallLinks;
    tallLinks.cellSize = Vec2{0, 48};
    adapt(links->object()->getComponent<UIListLayout>()).in(UISizeClass::Compact, tallLinks);
    title->m_twitter = linkButton(*title, "ProjectPageButton", &links->transform(), "公式ページ", "Project page");
    title->m_bugReportButton = linkButton(*title, "FeedbackButton", &links->transform(), "フィードバック", "Feedback");

    UIImage* cursor =
        UIFactory::image("Cursor", root, {18, 18}, {}, Color::white(), SpriteLibrary::get("ui_title_cursor"));
    cursor->setRaycastTarget(false);
    title->m_cursor = &cursor->transform();

    buildSpecialThanksWindow(*title, root);
    buildCheckWindow(*title, root);
    addOptionWindow(*title, root);
}

}  // namespace Quillbrook::Mirelight
