#pragma once
#include "engine/core/Application.h"

namespace engine {

// The heap figures of this process, from the platform's allocator.
MemoryFigures readMemoryFigures();

}  // namespace engine
