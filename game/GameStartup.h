#pragma once
#include <string>

namespace engine {
class AudioLibrary;
}

namespace Quillbrook::Mirelight {

// What the game loads once before its first scene: the art, the data tables,
// the sounds and the audio output. False with the reason on broken assets.
bool loadGameAssets(std::string* error);
const engine::AudioLibrary& gameAudio();

}  // namespace Quillbrook::Mirelight
