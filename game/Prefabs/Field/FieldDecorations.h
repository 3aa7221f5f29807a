#pragma once
#include <string>
#include <vector>

#include "engine/render/Sprite.h"

namespace engine {
class SceneObject;
}

namespace Quillbrook::Mirelight {

// The animated dressing of the field, played from the animation assets
// beside the art (assets/art/field/props.anim.json).

// Scatters a stage's animated props over one ground tile (a 40-unit square
// centred on the tile), as children, so they travel with the tile. The
// layout depends only on the stage and the tile's index.
void addStageProps(engine::SceneObject& tile, int stage, int tileIndex);
// A pulsing glow on the ground under a chest box.
void addChestGlow(engine::SceneObject& chest);
// The burst shown where the stage boss falls, as a root object of the scene
// being built.
void addBossFallEffect();
// The sprites of a sprite set of the animation assets; none (and an error
// line) when the set is missing.
std::vector<engine::Sprite> spriteSetFrames(const std::string& name);
// Puts the named animation on an object with a sprite renderer: an
// AnimationScript for a frame list, an AnimationScript2 for an animation
// asset. False (and an error line) when there is neither.
bool attachAnimation(engine::SceneObject& object, const std::string& name);

}  // namespace Quillbrook::Mirelight
