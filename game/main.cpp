/*
 * Registers the game before the engine's main takes over the process.
 */
#include "Game.h"
#include "engine/core/Engine.h"

int main(int argc, char** argv) {
    Quillbrook::Mirelight::registerGame();
    return engine::Engine::main(argc, argv);
}
