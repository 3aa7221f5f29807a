#pragma once
#include "engine/core/Behaviour.h"

namespace Quillbrook::Mirelight {

class GameManager;

// Keeps a phone's screen from dimming and locking while a stage run is live:
// from the run's start until its result panel shows, the level-up window and
// a paused run included (the player is still at it). Not on the title (its
// run plays itself), in the camp or on any screen between runs. Lives on the
// persistent input object, so it looks at whichever run manager is current.
class ScreenAwakeScript : public engine::Behaviour {
public:
    static bool RunIsLive(const GameManager* gm);

protected:
    void update() override;
    void onDestroy() override;
};

}  // namespace Quillbrook::Mirelight
