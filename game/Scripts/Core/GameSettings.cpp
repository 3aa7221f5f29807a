/*
 * Reset repeats the header's initial values by hand, so both must change together.
 */
#include "Core/GameSettings.h"

namespace Quillbrook::Mirelight {

void GameSettings::Reset() {
    playerId = 0;
    StageId = 0;
    baseTimeScale = 1;
    TimeScale = 1;
    laungage = 0;
    isTitleMode = false;
    isAlreadyStillDontShow = false;
}

}  // namespace Quillbrook::Mirelight
