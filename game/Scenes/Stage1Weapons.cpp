/*
 * An empty addWeaponParts: calling it leaves the given parts untouched.
 */
#include "Scenes/Stage1Parts.h"

namespace Quillbrook::Mirelight {

void addWeaponParts(Stage1Parts&) {}

}  // namespace Quillbrook::Mirelight
