/*
 * Builds the start screen: logo, maker line, a row of heroes and a prompt on one canvas. The
 * canvas object carries the BootScript, which is handed the prompt. Positions are offsets from the
 * middle for a wide screen, and adapt() replaces some of them for the Compact and Tall classes.
 */
#include "Core/BootScript.h"
#include "Core/GameSettings.h"
#include "Input/DeviceWords.h"
#include "Scenes/Flow/FlowScenes.h"
#include "Scenes/Flow/FlowUi.h"
#include "Scenes/UiParts.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"

namespace Quillbrook::Mirelight {

void buildBootScene(engine::Scene&) {
    using namespace engine;
    // The label helper takes its alignment as an int, hence the cast.
    constexpr int kCenter = static_cast<int>(TextAlign::MiddleCenter);
    auto* camObj = SceneObject::create("Main Camera");
    camObj->setTag("MainCamera");
    camObj->addComponent<Camera>()->setBackgroundColor({0.06f, 0.05f, 0.12f, 1});

    Canvas* canvas = UIFactory::canvas("BootCanvas", 0);
    Transform* root = &canvas->transform();
    const bool en = GameSettings::laungage == 1;

    // The logo is six labels, five rims and the gold one on top. The holder lets a single look
    // move and scale them together. Its height of 134 follows the logo's box, 96 * 1.4.
    RectTransform* logo = UIFactory::rect("LogoHolder", root, {480, 134}, {0, 110});
    flowui::logo(&logo->transform(), 96, {}, 480);
    // Upright, two thirds as big: 64 pixels a letter, whole pixels of the font.
    UIAdaptive::Look upright = uiparts::pin({0.5f, 0.5f}, {0, 150}, {480, 134});
    upright.scale = Vec2{2.0f / 3, 2.0f / 3};
    uiparts::adapt(logo).in(UISizeClass::Tall, upright);
    UIText* maker = uiparts::label("Maker", root, en ? "a game by Quillbrook" : "Quillbrook 制作", 24, {600, 34},
                                   {0, 30}, flowui::kPaper, kCenter);
    uiparts::adapt(maker).in(UISizeClass::Tall, uiparts::pin({0.5f, 0.5f}, {0, 70}, {360, 34}));

    // The four heroes in a row, standing on the line of the prompt.
    for (int i = 0; i < 4; ++i) {
        // The x positions are -126, -42, 42 and 126: a centred row with 20 units between pictures
        // 64 wide.
        UIImage* img =
            UIFactory::image("Hero" + std::to_string(i), root, {64, 64}, {-126.0f + 84.0f * static_cast<float>(i), -70},
                             Color::white(), SpriteLibrary::get("chara" + std::to_string(i) + "_walk0"));
        img->setPreserveAspect(true);
        img->setRaycastTarget(false);
    }

    UIText* prompt = uiparts::label("Prompt", root, "", 32, {800, 44}, {0, -160}, flowui::kPaper, kCenter);
    prompt->setBestFit(true, 16);
    uiparts::adapt(prompt)
        .in(UISizeClass::Compact, uiparts::pin({0.5f, 0.5f}, {0, -150}, {620, 44}))
        .in(UISizeClass::Tall, uiparts::pin({0.5f, 0.5f}, {0, -170}, {380, 44}));
    // The label was made empty; its wording comes from the attached DevicePrompt.
    DevicePrompt::Attach(prompt, DeviceWords::Prompt::Start);

    auto* boot = canvas->object()->addComponent<BootScript>();
    boot->m_promptText = prompt;
}

}  // namespace Quillbrook::Mirelight
