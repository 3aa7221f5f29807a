#pragma once

namespace Quillbrook::Mirelight {

// One row of a spawner's spawn table (authoring data). The spawner counts the
// rows to divide the run into phases and never reads their contents.
struct SpawnData {
    float spawnTime = 0;
    int spriteType = 0;
    int health = 0;
    float speed = 0;
};

}  // namespace Quillbrook::Mirelight
