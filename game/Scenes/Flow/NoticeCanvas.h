#pragma once

namespace Quillbrook::Mirelight {

// The canvas of notices that stay over every scene (a save that failed), on
// top of all other canvases; built by "Init" and kept across scene changes.
void buildNoticeCanvas();

}  // namespace Quillbrook::Mirelight
