/*
 * Holds a single empty function, so a call has no effect.
 */
#include "Scenes/RenderTestScene.h"

namespace Quillbrook::Mirelight {

void registerRenderTestScenes() {}

}  // namespace Quillbrook::Mirelight
