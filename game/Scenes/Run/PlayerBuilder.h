#pragma once
#include "engine/core/SceneObject.h"

namespace Quillbrook::Mirelight {

class Player;

// The walking character with its body, health bar and digits, press-to-act
// mark and placeholders for the targeting scanner and the hands.
Player* buildPlayer(engine::SceneObject& root);

}  // namespace Quillbrook::Mirelight
