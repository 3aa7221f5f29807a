#pragma once
#include <gtest/gtest.h>

#include <string>

#include "Art/GameSpriteGenerators.h"
#include "engine/render/SpriteLibrary.h"

namespace render_testing {

// Bakes the game's own art as start-up does: the game's generators first.
inline void bakeGameArt() {
    Quillbrook::Mirelight::registerGameSpriteGenerators();
    std::string error;
    ASSERT_TRUE(engine::SpriteLibrary::bake(engine::SpriteLibrary::defaultRoot(), &error)) << error;
}

}  // namespace render_testing
