#pragma once
#include <string>

#include "engine/render/Sprite.h"

namespace Quillbrook::Mirelight {

// One frame of a shared animation asset. Playing reads only the sprite: every
// node of an asset stays the same fixed time; the time and the event name are
// kept for the authors' own tooling.
struct AnimationNode {
    engine::Sprite sprite;
    float time = 0;
    std::string eventName;
};

}  // namespace Quillbrook::Mirelight
