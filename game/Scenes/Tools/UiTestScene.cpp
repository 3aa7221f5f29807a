/*
 * Builds a screen of UI controls and counts what is done to them. buildUiTest creates the canvas
 * with a UiTestProbe on it and then the controls, whose listeners capture the probe's pointer and
 * raise its counters. The probe gives the results out in two ways: update writes them to the
 * status line, and state hands them to the run report.
 */
#include "Scenes/Tools/UiTestScene.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Report.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UIText.h"
#include "engine/ui/UIToggle.h"

namespace Quillbrook::Mirelight {
namespace {
using namespace engine;

constexpr Color kBackground{0.10f, 0.12f, 0.20f, 1.0f};
constexpr Color kCaption{1.0f, 0.88f, 0.44f, 1.0f};
constexpr Color kPaper{0.96f, 0.94f, 0.88f, 1.0f};

// A white disc for the radial fills (tinted per use).
Sprite disc() {
    if (Sprite s = SpriteLibrary::find("ui_test_disc")) return s;
    const int n = 64;
    Image img(n, n);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // Measured from the pixel's middle to the image's middle, against a squared radius of
            // 32 * 32 = 1024. Pixel (0, 32) gives 31.5 and 0.5, a sum of 992.5, and is filled;
            // corner (0, 0) gives 1984.5 and is left as it was.
            float dx = x + 0.5f - n * 0.5f, dy = y + 0.5f - n * 0.5f;
            if (dx * dx + dy * dy <= n * n * 0.25f) img.set(x, y, {255, 255, 255, 255});
        }
    return SpriteLibrary::addImage("ui_test_disc", std::move(img));
}

// Holds the scene's controls, counts what they did, shows it on a status line
// and hands it to the run report, so a scripted run can check every control.
class UiTestProbe : public Behaviour {
public:
    // Filled in by buildUiTest. Those that update and state read are tested first, so a control
    // that isn't there is tolerated.
    Ref<UIButton> buttons[3], enter;
    Ref<UISlider> slider;
    Ref<UIToggle> toggle;
    Ref<UIScrollView> list;
    Ref<UIText> status, sliderText, fitJa, fitEn;
    int clicks[3] = {0, 0, 0};
    int enterClicks = 0;
    int sliderChanges = 0;
    int rowClicks = 0;
    // Counts from zero, and is -1 until a row is clicked. The status line adds 1 to match the
    // row's label: Row 5 is 4 in the report and 5 on screen.
    int lastRow = -1;

    void start() override {
        Report::setProvider("ui", [this] { return state(); });
    }
    void onDestroy() override { Report::removeProvider("ui"); }

    void update() override {
        if (!status || !sliderText || !slider || !list) return;
        char line[160];
        std::snprintf(line, sizeof line, "Start %d  Options %d  Quit %d  決定 %d  行 %d  list %.2f  %s", clicks[0],
                      clicks[1], clicks[2], enterClicks, lastRow + 1, list->verticalNormalizedPosition(),
                      UIEventSystem::isPointerOverUI() ? "UI" : "field");
        status->setText(line);
        sliderText->setText("音量 " + std::to_string(static_cast<int>(slider->value())));
    }

    // Runs when the report asks its provider. A missing slider or list gives -1, which tells it
    // apart from a real 0; a missing toggle gives false and a missing text 0.
    nlohmann::json state() const {
        nlohmann::json j;
        j["clicks"] = {{"start", clicks[0]}, {"options", clicks[1]}, {"quit", clicks[2]}};
        j["enterClicks"] = enterClicks;
        j["slider"] = slider ? slider->value() : -1.0f;
        j["sliderChanges"] = sliderChanges;
        j["toggle"] = toggle ? toggle->isOn() : false;
        j["listPosition"] = list ? list->verticalNormalizedPosition() : -1.0f;
        j["listContentY"] = list && list->content() ? list->content()->anchoredPosition().y : 0.0f;
        j["rowClicks"] = rowClicks;
        j["lastRow"] = lastRow;
        UISelectable* sel = UIEventSystem::selected();
        j["selected"] = sel ? sel->object()->name() : "";
        j["pointerOverUI"] = UIEventSystem::isPointerOverUI();
        j["fittedJa"] = fitJa ? fitJa->fittedFontSize() : 0;
        j["fittedEn"] = fitEn ? fitEn->fittedFontSize() : 0;
        return j;
    }
};

UIText* caption(const std::string& name, Transform* parent, const std::string& text, int size, Vec2 box, Vec2 at,
                TextAlign align = TextAlign::MiddleCenter) {
    UIText* t = UIFactory::text(name, parent, text, size, box, at, align);
    t->setColor(kCaption);
    return t;
}

void buildUiTest(Scene&) {
    Renderer::install();
    // The texts below need the fonts. They are opened here only if that hasn't happened yet; a
    // failure is logged and the build goes on.
    if (!FontLibrary::isOpen()) {
        std::string error;
        if (!FontLibrary::open(&error)) Log::error(error);
    }
    auto* cam = SceneObject::create("Main Camera");
    cam->setTag("MainCamera");
    cam->transform().setPosition({0, 0, -10});
    cam->addComponent<Camera>()->setBackgroundColor(kBackground);

    Canvas* canvas = UIFactory::canvas("Canvas");
    Transform* root = &canvas->transform();
    // Sits on the canvas object itself, above all the controls, because their listeners keep this
    // plain pointer and need the probe to live as long as they do.
    auto* probe = canvas->object()->addComponent<UiTestProbe>();

    UIText* title = caption("Title", root, "UI テスト  UI test", 28, {0, 40}, {0, -10});
    // Anchored along the whole top edge, so the width of 0 given above means the parent's full
    // width, and the top pivot puts the title's upper edge 10 units below the parent's.
    title->rectTransform()->setAnchors({0, 1}, {1, 1});
    title->rectTransform()->setPivot({0.5f, 1});

    // The left panel, 9-sliced from the shared panel art (a plain colour without it).
    UIImage* panel =
        UIFactory::image("Panel", root, {580, 420}, {-170, 0}, Color::white(), SpriteLibrary::find("ui_panel"));
    panel->setType(UIImage::Type::Sliced);
    panel->setBorderScale(2);
    if (!panel->sprite()) panel->setColor({0.11f, 0.13f, 0.25f, 0.92f});
    Transform* p = &panel->transform();

    // The button row.
    const char* labels[3] = {"はじめる Start", "設定 Options", "終了 Quit"};
    for (int i = 0; i < 3; ++i) {
        // Placed at x = -190, 0 and 190; widths of 170 leave gaps of 20.
        UIButton* b =
            UIFactory::button("Button" + std::to_string(i), p, labels[i], {170, 44}, {-190.0f + 190.0f * i, 170});
        b->addClickListener([probe, i, b] {
            ++probe->clicks[i];
            // The pointer's choice becomes the keyboard's starting point.
            b->select();
        });
        probe->buttons[i].reset(b);
    }

    // Slider with its value.
    UISlider* slider = UIFactory::slider("Slider", p, {300, 24}, {-60, 100}, 0, 10, 0, true);
    slider->addValueChangedListener([probe](float) { ++probe->sliderChanges; });
    probe->slider.reset(slider);
    probe->sliderText.reset(caption("SliderValue", p, "", 22, {140, 30}, {170, 100}, TextAlign::MiddleLeft));

    UIToggle* toggle = UIFactory::toggle("Toggle", p, "効果音 Sound", {200, 32}, {-150, 40});
    // Relies on the toggle's text child being named Label.
    toggle->transform().find("Label")->object()->getComponent<UIText>()->setColor(kPaper);
    probe->toggle.reset(toggle);

    // Best fit: long lines shrunk into small boxes, one per language.
    const char* fits[2] = {"とても長い日本語の文章も箱に収まるように縮みます",
                           "A long English line shrinks to fit its box"};
    for (int i = 0; i < 2; ++i) {
        UIImage* frame = UIFactory::image(std::string("FitBox") + (i ? "En" : "Ja"), p, {250, 44},
                                          {-140.0f + 280.0f * i, -30}, {0, 0, 0, 0.35f});
        UIText* t = UIFactory::text("Text", &frame->transform(), fits[i], 32, {}, {}, TextAlign::MiddleCenter);
        // Fills the frame less 4 units at the sides and 2 above and below, which leaves 242 x 40
        // for best fit to shrink the line into.
        t->rectTransform()->stretch(4, 2, 4, 2);
        t->setBestFit(true, 8);
        t->setColor(kPaper);
        (i ? probe->fitEn : probe->fitJa).reset(t);
    }

    // Radial fills: clockwise from the top, a quarter, a half, three quarters.
    const float amounts[3] = {0.25f, 0.5f, 0.75f};
    const Color tints[3] = {{0.95f, 0.45f, 0.40f, 1}, {0.45f, 0.85f, 0.50f, 1}, {0.45f, 0.65f, 0.95f, 1}};
    for (int i = 0; i < 3; ++i) {
        Vec2 at{-180.0f + 140.0f * i, -120};
        // A faint full disc at the same place as the partial one shows the part that isn't filled.
        // Neither takes the pointer.
        UIImage* back = UIFactory::image("DiscBack" + std::to_string(i), p, {90, 90}, at, {1, 1, 1, 0.15f}, disc());
        back->setRaycastTarget(false);
        UIImage* fill = UIFactory::image("Disc" + std::to_string(i), p, {90, 90}, at, tints[i], disc());
        fill->setType(UIImage::Type::Filled);
        fill->setFillAmount(amounts[i]);
        fill->setRaycastTarget(false);
        char label[8];
        std::snprintf(label, sizeof label, "%.2f", amounts[i]);
        caption("DiscLabel" + std::to_string(i), p, label, 18, {90, 24}, at + Vec2{0, -62});
    }

    // The scroll list of 30 rows at the right edge.
    UIScrollView* list = UIFactory::scrollView("List", root, {300, 440}, {-30, 0}, 4);
    RectTransform* listRect = list->object()->getComponent<RectTransform>();
    // Pinned by its right middle to the parent's right middle, 30 units in. The rows alone need 30
    // * 40 = 1200 units against a height of 440, so the list has something to scroll.
    listRect->setAnchors({1, 0.5f}, {1, 0.5f});
    listRect->setPivot({1, 0.5f});
    for (int i = 0; i < 30; ++i) {
        UIButton* row = UIFactory::button("Row" + std::to_string(i + 1), &list->content()->transform(),
                                          "行 " + std::to_string(i + 1) + "  Row " + std::to_string(i + 1), {0, 40});
        // The index is captured by value, so each row reports its own.
        row->addClickListener([probe, i] {
            ++probe->rowClicks;
            probe->lastRow = i;
        });
    }
    probe->list.reset(list);

    // The enter button: Z, Return, Space or pad A press it when nothing selected takes the key.
    UIButton* enter = UIFactory::button("Enter", root, "決定 Enter", {150, 40}, {20, 12});
    RectTransform* er = enter->object()->getComponent<RectTransform>();
    // Puts the button's lower left corner at (20, 12) from the parent's: it covers x from 20 to
    // 170, and the status line starts at 190.
    er->setAnchors({0, 0}, {0, 0});
    er->setPivot({0, 0});
    enter->setSubmitTarget(true);
    enter->addClickListener([probe] { ++probe->enterClicks; });
    probe->enter.reset(enter);

    UIText* status = caption("Status", root, "", 16, {580, 36}, {190, 14}, TextAlign::MiddleLeft);
    status->rectTransform()->setAnchors({0, 0}, {0, 0});
    status->rectTransform()->setPivot({0, 0});
    // The line's length changes with its counters, so best fit shrinks the text to stay inside the
    // 580 x 36 box.
    status->setBestFit(true, 8);
    probe->status.reset(status);
}
}  // namespace

void registerUiTestScenes() { SceneManager::registerScene("TestUi", buildUiTest); }

}  // namespace Quillbrook::Mirelight
