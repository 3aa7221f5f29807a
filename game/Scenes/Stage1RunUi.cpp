#include "Scenes/Stage1Parts.h"

namespace Quillbrook::Mirelight {

void addRunUiParts(Stage1Parts&) {}

}  // namespace Quillbrook::Mirelight
