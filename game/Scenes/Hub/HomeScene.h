#pragma once
#include "engine/core/Scene.h"

namespace Quillbrook::Mirelight {

// The home camp ("Home"): the character walks between the stage gates, the
// shop, the gallery and the other characters' pickers.
void buildHomeScene(engine::Scene& scene);

}  // namespace Quillbrook::Mirelight
