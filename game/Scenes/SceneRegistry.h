#pragma once

namespace Quillbrook::Mirelight {

// Registers every scene builder by name.
void registerScenes();

}  // namespace Quillbrook::Mirelight
