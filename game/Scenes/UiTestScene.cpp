/*
 * Supplies a registerUiTestScenes that registers nothing, so calling it has no effect.
 */
#include "Scenes/UiTestScene.h"

namespace Quillbrook::Mirelight {

void registerUiTestScenes() {}

}  // namespace Quillbrook::Mirelight
