#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/render/SpriteGenerators.h"

namespace engine {

// The generators every game gets: circle, box, panel, tile, recolor, scaled.
std::vector<std::pair<std::string, SpriteGenerators::Generator>> builtinSpriteGenerators();

}  // namespace engine
