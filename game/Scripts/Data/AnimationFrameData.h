#pragma once
#include "engine/render/Sprite.h"

namespace Quillbrook::Mirelight {

// One frame of an AnimationScript's own list: the sprite and how many
// seconds it stays before the next one.
struct AnimationFrameData {
    float time = 0.1f;
    engine::Sprite sprite;
};

}  // namespace Quillbrook::Mirelight
