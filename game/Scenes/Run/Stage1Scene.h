#pragma once
#include "engine/core/Scene.h"

namespace Quillbrook::Mirelight {

// The one stage scene: every stage plays here, its ground chosen by StageId.
void buildStage1Scene(engine::Scene& scene);

// Developer flag --max-game-time: overrides the stage length when above 0.
extern float g_maxGameTimeOverride;

}  // namespace Quillbrook::Mirelight
