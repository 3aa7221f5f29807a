#pragma once

namespace Quillbrook::Mirelight {

// Registers the reset of every static of the game with the engine, which runs
// it at each engine start: a second start in one process (tests, benchmarks)
// then begins from the same game-wide state as a fresh process. A new static
// gets its line in resetGameStatics() (GameStatics.cpp); the game's flags are
// applied again after it.
void registerGameStatics();

}  // namespace Quillbrook::Mirelight
