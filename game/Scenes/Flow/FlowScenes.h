#pragma once
#include "engine/core/Scene.h"

namespace engine {
class Transform;
}

namespace Quillbrook::Mirelight {

class TitleScript;

// The screens around the runs, registered by name: "Boot", "Title",
// "EventUI", "ending" (the stage intro card), "ending2" (the credits), and
// a plain stand-in for the last stage's victory event until the event
// scenes exist.
void registerFlowScenes();

void buildBootScene(engine::Scene& scene);
void buildTitleScene(engine::Scene& scene);
void buildEventUIScene(engine::Scene& scene);
void buildIntroCardScene(engine::Scene& scene);
void buildCreditsScene(engine::Scene& scene);
void buildStandInEventScene(engine::Scene& scene);

// The title's windows, built hidden under its canvas.
void buildSpecialThanksWindow(TitleScript& title, engine::Transform* root);
void buildCheckWindow(TitleScript& title, engine::Transform* root);

}  // namespace Quillbrook::Mirelight
