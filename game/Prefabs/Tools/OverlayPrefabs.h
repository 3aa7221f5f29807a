#pragma once

namespace Quillbrook::Mirelight {

// "PerformanceOverlay": the developer overlay that every play scene's run
// manager places under its canvas (hidden until F3 or --perf-overlay).
void registerOverlayPrefabs();

}  // namespace Quillbrook::Mirelight
