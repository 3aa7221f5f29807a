// The orbit blades sweep the whole ring, inside it too: an enemy pressed
// against the player is hit by every blade that passes, once a pass.
#include <gtest/gtest.h>

#include "Core/GameManager.h"
#include "Core/PoolManager.h"
#include "Field/Enemy.h"
#include "Run/Player.h"
#include "Spawner/SpawnerBase.h"
#include "engine/core/SceneObject.h"
#include "support/GameRun.h"

using namespace Quillbrook::Mirelight;
using testing_support::GameRun;

TEST(OrbitBlades, AnEnemyInsideTheRingIsHitByEveryBladeThatPassesOnceAPass) {
    GameRun run("Stage1", {}, 1, 2);  // the fencer starts with the blades
    GameManager& gm = run.gm();
    gm.m_spwaner->setEnabled(false);
    gm.player->isInvinsible = true;
    gm.uiLevelUp = nullptr;
    ASSERT_TRUE(gm.levelUpItems[0].isOpen);
    for (float distance : {0.8f, 2.0f, 3.2f}) {
        Enemy* e = gm.pool->GetEnemy();
        const int before = gm.weaponTally.Of(0).hits;
        const engine::Vec3 p = gm.player->transform().position();
        e->Place({p.x + distance, p.y, 0});
        e->Init(0);
        e->health = e->maxHealth = 100000;
        e->speed = 0;  // it stands where it was put
        // Three blades at 120 degrees a second: one passes any angle each second.
        run.frames(300);
        const int hits = gm.weaponTally.Of(0).hits - before;
        EXPECT_GE(hits, 4) << "at " << distance << " units the blades missed it";
        EXPECT_LE(hits, 6) << "at " << distance << " units one pass hit it more than once";
        e->Dead();
    }
}
