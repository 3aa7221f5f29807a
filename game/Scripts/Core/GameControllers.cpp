/*
 * Polls the joystick list once a second through a routine started in awake and logs only changes
 * between none and some.
 */
#include "Core/GameControllers.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"

namespace Quillbrook::Mirelight {

void GameControllers::awake() { startRoutine(CheckForControllers()); }

engine::Routine GameControllers::CheckForControllers() {
    for (;;) {
        const auto& names = engine::Input::joystickNames();
        // A second pad plugged in while one is connected logs nothing.
        if (!connected && !names.empty()) {
            connected = true;
            for (const auto& n : names) engine::Log::info("Connected " + n);
        } else if (connected && names.empty()) {
            connected = false;
            engine::Log::info("Disconnected");
        }
        co_await engine::WaitSeconds{1.0f};
    }
}

}  // namespace Quillbrook::Mirelight
