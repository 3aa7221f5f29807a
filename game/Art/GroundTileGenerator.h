#pragma once

namespace Quillbrook::Mirelight {

// Registers the "ground" sprite generator: one seamless 40-unit field tile per
// stage theme (grass plateau, graveyard, machine floor, cell lab), drawn from
// parameters so the four stages share one routine. Call before the art bake.
void registerGroundTileGenerator();

}  // namespace Quillbrook::Mirelight
