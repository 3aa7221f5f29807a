#pragma once

namespace Quillbrook::Mirelight {

// The game's own command-line flags (character, stage, developer switches).
void registerGameFlags();

}  // namespace Quillbrook::Mirelight
