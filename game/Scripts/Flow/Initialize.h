#pragma once

namespace Quillbrook::Mirelight {

// The application's start-up hook.
class Startup {
public:
    // Called by the engine once per start, after the game's assets loaded
    // and before the first scene: adds "Init" (audio and input, which move
    // themselves to the persistent scene) beside whatever comes first.
    static void RuntimeInitialize();
};

}  // namespace Quillbrook::Mirelight
