#pragma once
#include "engine/core/Scene.h"

namespace Quillbrook::Mirelight {

// The start-up content: the audio manager and the input objects, which move
// themselves to the persistent scene and live for the whole program.
void buildInitScene(engine::Scene& scene);

}  // namespace Quillbrook::Mirelight
