// The bosses' attack routines on the real stage scene (spawner off, player
// invincible), frame by frame: shot timing and aim, the run wait cutting a
// wait short, Boss4's glide and the cage of SpawnRect.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <utility>
#include <vector>

#include "Core/GameManager.h"
#include "Core/PoolManager.h"
#include "Data/EnemyData.h"
#include "Field/Enemy.h"
#include "Run/Player.h"
#include "Spawner/SpawnerBase.h"
#include "Weapons/Weapon.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "support/GameRun.h"

using namespace Quillbrook::Mirelight;
using engine::Vec2;
using engine::Vec3;

namespace {

class GameBoss : public ::testing::Test {
protected:
    void SetUp() override {
        gm = &run.gm();
        ASSERT_NE(gm->m_spwaner, nullptr);
        testing_support::quietStage(*gm);
    }
    static int created(int kind) {
        const auto& c = Enemy::InitCounts();
        return kind < static_cast<int>(c.size()) ? c[kind] : 0;
    }
    Enemy* boss(int kind) {
        Enemy* e = gm->pool->GetEnemy();
        e->Init(kind);
        return e;
    }
    Vec3 player() const { return gm->player->transform().position(); }
    // Shots of a kind made since the last physics step that were not seen
    // before; shots that died leave the seen set, their instances come back.
    std::vector<Enemy*> newShots(int kind) {
        std::erase_if(seen, [](Enemy* e) { return !e->isLive || !e->object()->activeSelf(); });
        std::vector<Enemy*> out;
        const EnemyData* d = &EnemyDataList::main().List[kind];
        for (Enemy* e : gm->pool->enemyLoop)
            if (e->object()->activeSelf() && e->m_enemyData == d && e->isLive && e->m_elasedTime == 0 &&
                seen.insert(e).second)
                out.push_back(e);
        return out;
    }
    // Runs frames, noting the time of every shot of a kind and its direction.
    void watch(int kind, int frames, std::vector<std::pair<double, Vec2>>& shots) {
        for (int f = 0; f < frames; ++f) {
            run.frames(1);
            for (Enemy* s : newShots(kind)) shots.push_back({engine::Time::time(), s->DirVec});
        }
    }

    testing_support::GameRun run;
    GameManager* gm = nullptr;
    std::set<Enemy*> seen;
};

TEST_F(GameBoss, Boss1FiresAimedTriplesEveryTwoPointThreeSeconds) {
    int before = created(3);
    Enemy* b = boss(10);
    double t0 = engine::Time::time();
    EXPECT_EQ(created(3), before + 1) << "the first shot comes inside Init";
    std::vector<std::pair<double, Vec2>> shots;
    newShots(3);  // the one fired inside Init
    watch(3, 170, shots);
    const double expected[] = {0.1, 0.2, 2.3, 2.4, 2.5};
    ASSERT_EQ(shots.size(), 5u);
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(shots[i].first - t0, expected[i], 1e-3) << "shot " << i + 1;
    // The second volley comes from the hover above the player: straight down, all three alike.
    for (int i = 2; i < 5; ++i) {
        EXPECT_NEAR(shots[i].second.x, 0, 0.05f);
        EXPECT_NEAR(shots[i].second.y, -1, 0.01f);
        EXPECT_EQ(shots[i].second, shots[2].second);
    }
    Vec3 hover = b->transform().position() - player();
    EXPECT_NEAR(hover.x, 0, 0.05f);
    EXPECT_NEAR(hover.y, 3.5f, 0.25f);
}

TEST_F(GameBoss, Boss2SpiralsAndARunWaitHoldsItThenCutsTheWaitShort) {
    Enemy* b = boss(30);
    double t0 = engine::Time::time();
    std::vector<std::pair<double, Vec2>> shots;
    newShots(23);
    watch(23, 56, shots);  // 0.93 s
    ASSERT_EQ(shots.size(), 9u) << "shots 2 to 10";
    for (int i = 0; i < 9; ++i) EXPECT_NEAR(shots[i].first - t0, 0.1 * (i + 1), 1e-3);
    Vec2 tenth = shots[8].second;
    EXPECT_NEAR(tenth.x, 0, 1e-5f) << "180 degrees: straight down";
    EXPECT_NEAR(tenth.y, -1, 1e-5f);
    EXPECT_NEAR(shots[0].second.x, -std::sin(20 * engine::kDeg2Rad), 1e-5f) << "counter-clockwise from up";

    gm->isWait = true;
    for (int f = 0; f < 10 && !b->m_isStop; ++f) run.frames(1);
    ASSERT_TRUE(b->m_isStop);
    EXPECT_TRUE(b->rigid->isKinematic());
    int held = created(23);
    run.frames(60);
    EXPECT_EQ(created(23), held) << "no shots while the run waits";
    gm->isWait = false;
    do run.frames(1);
    while (engine::Engine::lastFixedSteps() == 0);
    EXPECT_EQ(created(23), held + 1) << "the first running step goes on at once";
    EXPECT_FALSE(b->m_isStop);

    b->Dead();
    int dead = created(23);
    run.frames(60);
    EXPECT_EQ(created(23), dead) << "death stops the routine for good";
    EXPECT_FALSE(b->m_cor.valid());
}

TEST_F(GameBoss, Boss4GlidesToASideInOneSecondThenFiresFromThere) {
    const Vec2 goals[4] = {{-18, 0}, {18, 0}, {0, -10}, {0, 10}};
    auto goalAt = [&](Vec3 p) {
        for (Vec2 g : goals)
            if (std::fabs(p.x - g.x) < 1e-4f && std::fabs(p.y - g.y) < 1e-4f) return true;
        return false;
    };
    Enemy* b = boss(60);
    EXPECT_TRUE(b->rigid->isKinematic());
    Vec3 bp = b->transform().position();
    int shots = created(59) + created(52);
    std::vector<Vec3> path;
    int arrived = -1;
    for (int f = 1; f <= 62 && arrived < 0; ++f) {
        run.frames(1);
        path.push_back(b->transform().position());
        if (goalAt(path.back())) arrived = f;
        if (arrived < 0) {
            EXPECT_EQ(created(59) + created(52), shots) << "no shot during the glide";
        }
    }
    ASSERT_EQ(arrived, 60) << "sixty steps of 1/60 s";
    EXPECT_FALSE(b->rigid->isKinematic()) << "a running physics step made it dynamic again";
    Vec3 p = path.back();
    for (int i : {15, 30, 45}) {
        EXPECT_NEAR(path[i - 1].x, bp.x + (p.x - bp.x) * i / 60.0f, 1e-3f) << "frame " << i;
        EXPECT_NEAR(path[i - 1].y, bp.y + (p.y - bp.y) * i / 60.0f, 1e-3f) << "frame " << i;
    }
    std::vector<Enemy*> fired = newShots(59);
    for (Enemy* e : newShots(52)) fired.push_back(e);
    ASSERT_EQ(fired.size(), 1u) << "the first shot comes right on arrival";
    Vec3 pl = player();
    Vec2 aim = Vec2{pl.x - p.x, pl.y - p.y}.normalized();
    EXPECT_NEAR(fired[0]->DirVec.x, aim.x, 1e-4f);
    EXPECT_NEAR(fired[0]->DirVec.y, aim.y, 1e-4f);

    // Without a target frame rate it jumps to a side inside Init and fires at once.
    engine::Time::setTargetFrameRate(0);
    int before = created(59) + created(52);
    Enemy* c = boss(60);
    EXPECT_TRUE(goalAt(c->transform().position()));
    EXPECT_EQ(created(59) + created(52), before + 1);
    engine::Time::setTargetFrameRate(60);
}

TEST_F(GameBoss, SpawnRectCagesThePlayerWithTwentyEnemies) {
    Enemy* b = boss(0);
    int before = created(42), counted = gm->enemyCount;
    gm->enemyCount = 5000;  // the cage ignores the cap
    b->SpawnRect(42);
    EXPECT_EQ(created(42), before + 20);
    EXPECT_EQ(gm->enemyCount, 5020);
    gm->enemyCount = counted + 20;
    Vec3 p = player();
    std::vector<std::pair<int, int>> got, want;
    const EnemyData* d = &EnemyDataList::main().List[42];
    for (Enemy* e : gm->pool->enemyLoop)
        if (e->object()->activeSelf() && e->m_enemyData == d) {
            Vec3 q = e->transform().position();
            EXPECT_EQ(q.z, p.z);
            got.push_back({static_cast<int>(std::lround(q.x - p.x)), static_cast<int>(std::lround(q.y - p.y))});
        }
    for (int k = -15; k <= 10; k += 5) want.insert(want.end(), {{k, 10}, {k, -10}});
    for (int k = -10; k <= 5; k += 5) want.insert(want.end(), {{15, k}, {-15, k}});
    std::sort(got.begin(), got.end());
    std::sort(want.begin(), want.end());
    EXPECT_EQ(got, want) << "(-15, -10) twice, (15, 10) never";
}

}  // namespace

namespace {

// Every path that starts an enemy's life places it first: a reused instance
// whose body still stood where its last life ended must neither aim nor fire
// from there, nor leap back there on its first chase step.
class GamePlacement : public GameBoss {
protected:
    static constexpr Vec2 kFar{57.9f, 57.9f};
    // Every free instance of the pool (and some more) ends a life far away.
    void primePool(int n) {
        std::vector<Enemy*> all;
        for (int i = 0; i < n; ++i) {
            Enemy* e = gm->pool->GetEnemy();
            e->Init(0);
            e->rigid->setPosition(kFar);
            all.push_back(e);
        }
        run.frames(2);
        for (Enemy* e : all) {
            e->Dead();
            e->Hide();
        }
    }
    // The live instances of a kind, further than limit from the player after a frame.
    int strays(int kind, float limit) {
        run.frames(1);
        const EnemyData* d = &EnemyDataList::main().List[kind];
        Vec3 p = player();
        int n = 0, seen = 0;
        for (Enemy* e : gm->pool->enemyLoop) {
            if (!e->object()->activeSelf() || !e->isLive || e->m_enemyData != d) continue;
            ++seen;
            Vec2 at = e->rigid->position();
            n += std::hypot(at.x - p.x, at.y - p.y) > limit;
        }
        EXPECT_GT(seen, 0) << "kind " << kind;
        return n;
    }
};

TEST_F(GamePlacement, EverySpawnPathPlacesTheEnemyBeforeItsLife) {
    SpawnerBase& s = *gm->m_spwaner;
    const Vec3 p = player();
    Enemy* host = boss(0);  // stands by the player; its routines make the shots
    const struct {
        const char* path;
        int kind;
        std::function<void()> spawn;
    } paths[] = {
        {"Spawn", 1, [&] { s.Spawn(1, false); }},
        {"SpawnToPos", 5,
         [&] {
             s.SpawnToPos(5, {6, 0, 0});
         }},
        {"SpawnEvent", 22, [&] { s.SpawnEvent(22); }},
        {"SpawnRect", 42, [&] { s.SpawnRect(42); }},
        {"CreateEnemy", 6,
         [&] {
             host->CreateEnemy({p.x + 4, p.y, p.z}, 0, 6);
         }},
        {"Enemy::SpawnRect", 43, [&] { host->SpawnRect(43); }},
    };
    for (const auto& path : paths) {
        primePool(60);
        path.spawn();
        // The border of the spawn box lies within 21 units of the player.
        EXPECT_EQ(strays(path.kind, 22.0f), 0) << path.path;
    }
}

TEST_F(GamePlacement, ABossFiresItsFirstVolleyFromWhereItWasPlaced) {
    primePool(5);
    int before = created(3);
    gm->m_spwaner->SpawnBoss(10);
    Enemy* b = gm->m_boss;
    ASSERT_NE(b, nullptr);
    ASSERT_EQ(created(3), before + 1) << "the first shot comes inside Init";
    Vec3 at = b->transform().position();
    std::vector<Enemy*> shots = newShots(3);
    ASSERT_EQ(shots.size(), 1u);
    Vec3 q = shots[0]->transform().position();
    EXPECT_NEAR(std::hypot(q.x - at.x, q.y - at.y), 3.0f, 1e-3f) << "3 units out from the boss";
    Vec3 pl = player();
    Vec2 aim = Vec2{pl.x - at.x, pl.y - at.y}.normalized();
    EXPECT_NEAR(shots[0]->DirVec.x, aim.x, 1e-4f);
    EXPECT_NEAR(shots[0]->DirVec.y, aim.y, 1e-4f);
}

}  // namespace
