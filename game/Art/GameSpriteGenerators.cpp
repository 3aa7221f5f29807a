/*
 * Runs the four separate generator registrations in turn, so that a caller has one function to
 * call instead of four.
 */
#include "Art/GameSpriteGenerators.h"

#include "Art/CampGroundGenerator.h"
#include "Art/GlowGenerator.h"
#include "Art/GroundTileGenerator.h"
#include "Art/HaloGenerator.h"

namespace Quillbrook::Mirelight {

void registerGameSpriteGenerators() {
    registerGroundTileGenerator();
    registerCampGroundGenerator();
    registerGlowGenerator();
    registerHaloGenerator();
}

}  // namespace Quillbrook::Mirelight
