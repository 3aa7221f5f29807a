#include "Art/GameSpriteGenerators.h"

#include "Art/GlowGenerator.h"
#include "Art/GroundTileGenerator.h"

namespace Quillbrook::Mirelight {

void registerGameSpriteGenerators() {
    registerGroundTileGenerator();
    registerGlowGenerator();
}

}  // namespace Quillbrook::Mirelight
