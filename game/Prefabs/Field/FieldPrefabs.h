#pragma once
#include <vector>

#include "engine/core/Prefab.h"

namespace Quillbrook::Mirelight {

// Template objects of the field: the four stage grounds and the damage number.
void registerFieldPrefabs();
// The ground template of each stage, in stage order.
std::vector<const engine::Prefab*> stageGroundPrefabs();

}  // namespace Quillbrook::Mirelight
