/*
 * An empty addEnemyParts: calling it adds nothing to the stage.
 */
#include "Scenes/Stage1Parts.h"

namespace Quillbrook::Mirelight {

void addEnemyParts(Stage1Parts&) {}

}  // namespace Quillbrook::Mirelight
