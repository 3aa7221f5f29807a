/*
 * Builds the overlay for leaving an event: a bar, a prompt and a black image on one canvas. The
 * canvas object also carries the SceneMoverScript, which is handed the black image and the prompt.
 * Creation order is drawing order, so the fade, made last, covers the bar and the prompt while it
 * is opaque.
 */
#include "Core/GameSettings.h"
#include "Flow/SceneMoverScript.h"
#include "Input/DeviceWords.h"
#include "Scenes/Flow/FlowScenes.h"
#include "Scenes/Flow/FlowUi.h"
#include "Scenes/UiParts.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"

namespace Quillbrook::Mirelight {

// Over the event scene's own drawing and captions.
constexpr int kEventUIOrder = 50;

void buildEventUIScene(engine::Scene&) {
    using namespace engine;
    Canvas* canvas = UIFactory::canvas("EventUICanvas", kEventUIOrder);
    Transform* root = &canvas->transform();

    // A dark bar along the bottom keeps the prompt readable on any still.
    UIImage* bar = UIFactory::image("PromptBar", root, {0, 56}, {}, {0, 0, 0, 0.45f});
    bar->rectTransform()->setAnchors({0, 0}, {1, 0});
    bar->rectTransform()->setPivot({0.5f, 0});
    // Reaches 400 units past both sides and 200 below, so no edge stays bare where the screen
    // shows more than the canvas rect; the top stays 56 above the canvas's bottom.
    bar->rectTransform()->setOffsets({-400, -200}, {400, 56});
    bar->setRaycastTarget(false);
    UIText* prompt = uiparts::label("Prompt", root, "", 24, {420, 40}, {-24, 8}, flowui::kPaper,
                                    static_cast<int>(TextAlign::MiddleRight));
    DevicePrompt::Attach(prompt, DeviceWords::Prompt::Continue);
    prompt->rectTransform()->setAnchors({1, 0}, {1, 0});
    prompt->rectTransform()->setPivot({1, 0});
    prompt->setBestFit(true, 12);
    // Hidden from the start; the mover holds the pointer to it.
    prompt->setEnabled(false);

    // Starts black: the event fades in from it.
    UIImage* fade = UIFactory::image("Fade", root, {}, {}, {0, 0, 0, 1});
    fade->rectTransform()->stretch(-400, -200, -400, -200);
    fade->setRaycastTarget(false);

    auto* mover = canvas->object()->addComponent<SceneMoverScript>();
    mover->m_fadeImage = fade;
    mover->m_text = prompt;
}

}  // namespace Quillbrook::Mirelight
