#pragma once
#include <vector>

#include "engine/core/Prefab.h"

namespace Quillbrook::Mirelight {

// The projectile templates of every weapon ("Bullet_<itemId>", the names the
// item catalogue's `projectile` fields use), the bomb's blast and the hit pops.
// Registering again replaces the builders and keeps the identities.
void registerBulletPrefabs();

// The stage pool's templates in pool-kind order: the projectiles and effects,
// with the chest box ("ChestBox") at kind 9.
std::vector<const engine::Prefab*> bulletPoolTemplates();

// A plain chest box, registered under "ChestBox" only while nothing else is:
// the chest-box work brings the real one.
void registerPlaceholderChestBox();

}  // namespace Quillbrook::Mirelight
