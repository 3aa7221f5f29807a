/*
 * Defines one function with an empty body; calling it does nothing.
 */
#include "Scenes/PhysicsTestScene.h"

namespace Quillbrook::Mirelight {

void registerPhysicsTestScenes() {}

}  // namespace Quillbrook::Mirelight
