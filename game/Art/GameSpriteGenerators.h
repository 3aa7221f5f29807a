#pragma once

namespace Quillbrook::Mirelight {

// Every sprite generator the game's art sources use (the stage grounds, the
// camp's ground, the soft glows of the event stills). Call before any bake of the game's art.
void registerGameSpriteGenerators();

}  // namespace Quillbrook::Mirelight
