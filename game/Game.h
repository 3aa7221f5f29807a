#pragma once

namespace Quillbrook::Mirelight {

// Registers every scene, prefab and command-line flag of the game with the
// engine, and the start-up hook that adds "Init".
void registerGame();

}  // namespace Quillbrook::Mirelight
