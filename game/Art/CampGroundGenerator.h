#pragma once

namespace Quillbrook::Mirelight {

// Registers the "camp" sprite generator: the home camp's ground in one
// picture (a grassy clearing with dirt paths to the gates, the shop, the
// gallery and the fire, inside a dense forest). Call before the art bake.
void registerCampGroundGenerator();

}  // namespace Quillbrook::Mirelight
