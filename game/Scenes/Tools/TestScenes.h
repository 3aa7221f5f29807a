#pragma once

namespace Quillbrook::Mirelight {

// Scenes that exist only to exercise the engine from the command line
// ("TestEmpty", "TestClock", ...).
void registerTestScenes();

}  // namespace Quillbrook::Mirelight
