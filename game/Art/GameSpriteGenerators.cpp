/*
 * Calls three registration functions, which add the generators "ground", "camp" and "glow" to the
 * engine's sprite generators.
 */
#include "Art/GameSpriteGenerators.h"

#include "Art/CampGroundGenerator.h"
#include "Art/GlowGenerator.h"
#include "Art/GroundTileGenerator.h"

namespace Quillbrook::Mirelight {

void registerGameSpriteGenerators() {
    registerGroundTileGenerator();
    registerCampGroundGenerator();
    registerGlowGenerator();
}

}  // namespace Quillbrook::Mirelight
