#pragma once

namespace engine {

// In sanitizer builds: keeps the system's software OpenGL driver mapped until
// the process ends. Mesa unloads it before the leak check runs, which leaves
// the driver's own allocations unattributable ("unknown module") and
// impossible to suppress; pinned, they carry its name. Elsewhere a no-op.
void keepGraphicsDriversLoaded();

}  // namespace engine
