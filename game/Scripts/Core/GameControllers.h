#pragma once
#include "engine/core/Behaviour.h"

namespace Quillbrook::Mirelight {

// Watches game pads being plugged in and out; it only writes log lines.
class GameControllers : public engine::Behaviour {
public:
    bool connected = false;

protected:
    void awake() override;

private:
    engine::Routine CheckForControllers();
};

}  // namespace Quillbrook::Mirelight
