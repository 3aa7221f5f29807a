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
#include "engine/ui/UIText.h"

namespace Quillbrook::Mirelight {
namespace {
using namespace engine;

// Above the live stage's canvas (which title mode hides anyway).
constexpr int kTitleCanvasOrder = 10;

UIButton* menuButton(TitleScript& title, const char* name, Transform* parent, float y, const char* jp, const char* en) {
    UIButton* b = flowui::paperButton(name, parent, {240, 44}, {0, y}, 24);
    title.m_labels.push_back({flowui::buttonLabel(b), jp, en});
    return b;
}

UIButton* linkButton(TitleScript& title, const char* name, Transform* parent, float x, float y, const char* jp,
                     const char* en) {
    UIButton* b = flowui::glassButton(name, parent, {172, 36}, {x, y}, 18);
    title.m_labels.push_back({flowui::buttonLabel(b), jp, en});
    return b;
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

    flowui::logo(root, 96, {0, 150});
    UIText* maker = uiparts::label("Maker", root, "(C) Quillbrook", 16, {300, 22}, {0, 0}, flowui::kPaper,
                                   static_cast<int>(TextAlign::MiddleLeft));
    maker->rectTransform()->setAnchors({0, 0}, {0, 0});
    maker->rectTransform()->setPivot({0, 0});
    maker->rectTransform()->setAnchoredPosition({14, 10});

    RectTransform* menu = UIFactory::rect("Buttons", root, {400, 280}, {0, -70});
    Transform* m = &menu->transform();
    title->m_buttonsParent = m;
    // First in the menu, over Start, when a run waits to be continued.
    title->m_continueButton = menuButton(*title, "ContinueButton", m, 142, "続きから", "Continue the run");
    title->m_button = menuButton(*title, "StartButton", m, 90, "はじめる", "Start");
    title->m_optionButton = menuButton(*title, "OptionButton", m, 38, "オプション", "Options");
    title->m_specialThanksButton =
        menuButton(*title, "SpecialThanksButton", m, -14, "スペシャルサンクス", "Special thanks");
    title->m_exitButton = menuButton(*title, "ExitButton", m, -66, "終了", "Exit");
    title->m_twitter = linkButton(*title, "ProjectPageButton", m, -92, -122, "公式ページ", "Project page");
    title->m_bugReportButton = linkButton(*title, "FeedbackButton", m, 92, -122, "フィードバック", "Feedback");

    UIImage* cursor =
        UIFactory::image("Cursor", root, {18, 18}, {}, Color::white(), SpriteLibrary::get("ui_title_cursor"));
    cursor->setRaycastTarget(false);
    title->m_cursor = &cursor->transform();

    buildSpecialThanksWindow(*title, root);
    buildCheckWindow(*title, root);
    addOptionWindow(*title, root);
}

}  // namespace Quillbrook::Mirelight
