#pragma once
#include "engine/core/Behaviour.h"

namespace Quillbrook::Mirelight {

// The developer flag --crowd N: keeps at least N enemies of the first kind
// pressing on the player for as long as the run lives, each too tough to
// fall, so a stage stays as crowded as it ever gets. For measuring frame
// times the same way on every build (desktop and browser).
class CrowdKeeper : public engine::Behaviour {
public:
    static int s_crowd;  // 0: off

    // Every frame of a live run: tops the crowd up, on a ring around the player.
    void update() override;
};

}  // namespace Quillbrook::Mirelight
