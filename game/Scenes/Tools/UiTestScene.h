/*
 * Declares the call that registers the user interface test scene.
 */
#pragma once

namespace Quillbrook::Mirelight {

void registerUiTestScenes();

}  // namespace Quillbrook::Mirelight
