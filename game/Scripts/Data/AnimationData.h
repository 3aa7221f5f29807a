#pragma once
#include <vector>

#include "Data/AnimationNode.h"
#include "engine/render/Sprite.h"

namespace Quillbrook::Mirelight {

// A shared animation asset (authoring data): the frames AnimationScript2
// cycles through, each for 0.1 s.
class AnimationData {
public:
    // A sprite with a count, declared for the authors' tooling; the game does
    // not use it.
    struct SortData {
        engine::Sprite sprite;
        int num = 0;
    };

    std::vector<AnimationNode> list;
};

}  // namespace Quillbrook::Mirelight
