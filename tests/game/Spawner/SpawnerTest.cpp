// The stage spawners on the real stage scene. Their frame update is called
// by hand with a chosen run clock (the engine does not step them here), and
// what they made is read from the per-kind counts of Enemy::Init.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <typeinfo>
#include <vector>

#include "Core/AudioManager.h"
#include "Core/GameManager.h"
#include "Core/PoolManager.h"
#include "Data/EnemyData.h"
#include "Field/Enemy.h"
#include "Run/Player.h"
#include "Spawner/Spawner.h"
#include "Spawner/Spawner2.h"
#include "Spawner/Spawner3.h"
#include "Spawner/Spawner4.h"
#include "Spawner/Spawner5.h"
#include "Weapons/Weapon.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Report.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "support/GameRun.h"

using namespace Quillbrook::Mirelight;
using engine::Vec3;

namespace {

// A kind past the end of the counts reads as 0, so a test may ask for a kind before one of it was
// made. Just the upper bound is tested: a negative kind must be kept out by the caller.
int created(int kind) {
    const auto& c = Enemy::InitCounts();
    return kind < static_cast<int>(c.size()) ? c[kind] : 0;
}
// Taken before and after a frame, the difference of this total also shows spawns of a kind the
// test did not expect.
int createdAll() {
    int n = 0;
    for (int c : Enemy::InitCounts()) n += c;
    return n;
}

// The scene's own spawner is stepped by hand, so a test sets timer, m_elapsedTime or the run clock
// directly and runs one update to land on a chosen moment. The run clock picks the wave;
// m_elapsedTime, the spawner's own time, drives group events and middle bosses.
class GameSpawner : public ::testing::Test {
protected:
    void SetUp() override {
        gm = &run.gm();
        gm->player->isInvinsible = true;
        // No weapons: kills would bring gems, a level-up window and a stopped clock.
        for (auto& item : gm->levelUpItems) item.weapon.reset();
        stage = gm->m_spwaner;
        // A fatal failure in SetUp makes gtest skip the test body, so the tests use stage without
        // a null check.
        ASSERT_NE(stage, nullptr);
        stage->setEnabled(false);  // stepped by hand
    }
    // One frame of a spawner at run time gameTime (the frame time is 1/60 s).
    void frame(SpawnerBase& s, float gameTime) {
        // The clock is written before the update reads it and is set anew on each call, so tests
        // may jump forwards or back. m_elapsedTime is not touched here; it moves on by one frame
        // time in the update.
        gm->gameTime = gameTime;
        s.update();
    }
    // Adds another stage's spawner to the running Stage1 scene. It is disabled like the stage's
    // own, so frame() steps it; the caller does not own the pointer.
    template <class T>
    T* extra() {
        auto* o = engine::SceneObject::create(std::string("Extra ") + typeid(T).name());
        auto* s = o->addComponent<T>();
        s->setEnabled(false);
        return s;
    }
    // Kinds are told apart by the address of their entry in the data list. Objects that are
    // inactive or no longer live are passed over, so a killed enemy is not found again; null when
    // none is left.
    Enemy* findLive(int kind) {
        const EnemyData* d = &EnemyDataList::main().List[kind];
        for (Enemy* e : gm->pool->enemyLoop)
            if (e->object()->activeSelf() && e->isLive && e->m_enemyData == d) return e;
        return nullptr;
    }

    // gm and stage point into this run and are valid as long as it lives.
    testing_support::GameRun run;
    GameManager* gm = nullptr;
    SpawnerBase* stage = nullptr;
};

// Windows include their start: 29.99 still gives kind 0, 30 gives kind 1. The timer cases straddle
// the interval: 0.98 + 1/60 is 0.997, short of 1 s, while 0.99 + 1/60 is 1.007 and spawns.
TEST_F(GameSpawner, TheRunClockChoosesTheWave) {
    struct Case {
        float gameTime, timerBefore;
        int kind, count;  // kind -1: nothing spawns
    };
    // A frame adds 1/60 s to the timer before the test against the interval.
    const Case cases[] = {
        {0, 0.99f, 0, 2},       {29.99f, 0.98f, -1, 0}, {29.99f, 0.99f, 0, 2}, {30, 0.99f, 1, 2},
        {59.99f, 0.99f, 1, 2},  {60, 0.49f, 2, 3},      {89.9f, 0.49f, 2, 3},  {90, 4.9f, -1, 0},
        {94.99f, 0.49f, -1, 0}, {95, 0.49f, 3, 3},      {120, 0.49f, -1, 0},   {125, 0.49f, 6, 3},
        {150, 0.49f, -1, 0},    {155, 0.49f, 5, 3},     {180, 0.49f, 5, 3},    {1000, 0.49f, 5, 3},
    };
    for (const Case& c : cases) {
        // Set for each case, so no case depends on what the one before left in the timer. The
        // sixteen frames together move the spawner's own time by about 0.27 s.
        stage->timer = c.timerBefore;
        // Kind -1 must not reach created(), which would index the counts with it.
        int all = createdAll(), before = c.kind >= 0 ? created(c.kind) : 0;
        frame(*stage, c.gameTime);
        // The total and the count of the kind must both match, which rules out a wave of mixed
        // kinds.
        EXPECT_EQ(createdAll() - all, c.count) << "at " << c.gameTime;
        if (c.kind >= 0) {
            EXPECT_EQ(created(c.kind) - before, c.count) << "at " << c.gameTime;
        }
    }
    // In a window that spawns nothing the 5 s interval only resets the timer.
    stage->timer = 4.99f;
    // 4.99 + 1/60 passes 5, and the timer goes back to exactly 0, with no remainder carried over.
    frame(*stage, 92);
    EXPECT_EQ(stage->timer, 0);
}

TEST_F(GameSpawner, TheLastWindowFromOneEightyOnIsReached) {
    // The first stage's last two windows are alike; these two stages' differ.
    Spawner2* second = extra<Spawner2>();
    // Spawner4 keeps kind 48 across 180 and drops from 4 to 3 enemies, so there the count tells
    // the windows apart; for Spawner2 it is the kind, 19 then 24.
    Spawner4* fourth = extra<Spawner4>();
    struct Case {
        SpawnerBase* s;
        float gameTime;
        int kind, count;
    } cases[] = {
        {second, 179.99f, 19, 3}, {second, 180, 24, 3}, {second, 900, 24, 3},
        {fourth, 179.99f, 48, 4}, {fourth, 180, 48, 3}, {fourth, 900, 48, 3},
    };
    for (const Case& c : cases) {
        c.s->timer = 0.49f;
        // Clears the count of enemies on the field, so the cap on ordinary spawns cannot hide a
        // wave.
        gm->enemyCount = 0;
        const int before = created(c.kind);
        frame(*c.s, c.gameTime);
        EXPECT_EQ(created(c.kind) - before, c.count) << typeid(*c.s).name() << " at " << c.gameTime;
    }
}

// Traced through: from 89.3 the timer fills 0.5 s and a burst comes near 89.8. It then counts
// through the pause, resets near 94.8 at the 5 s interval, and the first burst of kind 3 falls
// near 95.3, not a full 0.5 s after 95.
TEST_F(GameSpawner, ThePauseBeforeNinetyFiveKeepsTheTimerCounting) {
    const float dt = engine::Time::deltaTime();
    ASSERT_NEAR(dt, 1.0f / 60, 1e-6f);
    stage->timer = 0;
    std::vector<float> bursts2, bursts3;
    int spawnedInPause = 0;
    // The loop covers 6.7 s of the spawner's own time, too little to reach the first group event
    // at 20, so the total in the pause counts waves alone.
    for (float t = 89.3f; t < 96; t += dt) {
        int a = created(2), b = created(3), all = createdAll();
        frame(*stage, t);
        if (created(2) > a) bursts2.push_back(t);
        if (created(3) > b) bursts3.push_back(t);
        if (t >= 90 && t < 95) spawnedInPause += createdAll() - all;
    }
    ASSERT_FALSE(bursts2.empty());
    EXPECT_LT(bursts2.back(), 90);
    EXPECT_EQ(spawnedInPause, 0);
    ASSERT_FALSE(bursts3.empty());
    EXPECT_GE(bursts3.front(), 95);
    EXPECT_LE(bursts3.front(), 95.52f) << "at the latest once the timer passes 0.5 s";
    // Bursts follow once the timer has passed 0.5 s: 30 or 31 frames apart.
    for (size_t i = 1; i < bursts3.size(); ++i) {
        EXPECT_GE(bursts3[i] - bursts3[i - 1], 30 * dt - 1e-3f);
        EXPECT_LE(bursts3[i] - bursts3[i - 1], 31 * dt + 1e-3f);
    }
}

TEST_F(GameSpawner, GroupEventsComeEveryThirtySecondsFromTwentyAsATightBlock) {
    // One frame adds 1/60 s: 19.99 becomes 20.007 and the event is due. The zeroed timer keeps an
    // ordinary wave out of the same frame.
    stage->m_elapsedTime = 19.99f;
    stage->timer = 0;
    int before = created(5);
    frame(*stage, 0);
    EXPECT_EQ(created(5) - before, 40);
    EXPECT_EQ(stage->m_nextEventTime, 50);
    // 8 x 5 on a 0.2 grid, right and up from one spawn point.
    std::vector<Vec3> block;
    const EnemyData* d = &EnemyDataList::main().List[5];
    for (Enemy* e : gm->pool->enemyLoop)
        if (e->object()->activeSelf() && e->m_enemyData == d) block.push_back(e->transform().position());
    ASSERT_EQ(block.size(), 40u);
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (Vec3 p : block) {
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    // Eight columns leave seven gaps of 0.2, so 1.4 across; five rows leave four gaps, so 0.8 up.
    EXPECT_NEAR(x1 - x0, 1.4f, 1e-4f);
    EXPECT_NEAR(y1 - y0, 0.8f, 1e-4f);

    // 49.9 + 1/60 is 49.917, still short of the event at 50; 49.99 below gets past it.
    stage->m_elapsedTime = 49.9f;
    before = created(5);
    frame(*stage, 0);
    EXPECT_EQ(created(5), before) << "not before 50";
    stage->m_elapsedTime = 49.99f;
    frame(*stage, 0);
    EXPECT_EQ(created(5) - before, 40);
    EXPECT_EQ(stage->m_nextEventTime, 80);

    // Spawner4 and Spawner5 have no groups: the time moves on, nothing comes.
    for (SpawnerBase* s :
         {static_cast<SpawnerBase*>(extra<Spawner4>()), static_cast<SpawnerBase*>(extra<Spawner5>())}) {
        s->m_elapsedTime = 19.99f;
        int all = createdAll();
        frame(*s, 0);
        EXPECT_EQ(createdAll(), all);
        EXPECT_EQ(s->m_nextEventTime, 50);
    }
}

// A spawn moves the due time on by 30 s (30 to 60, 75 to 105), a kill by 15 s (60 to 75, 105 to
// 120). Both add to the time already set, not to the moment they happen. Group events fall due in
// these frames too, so kind 4 is counted rather than the total.
TEST_F(GameSpawner, AKilledMiddleBossIsFollowedFifteenSecondsLater) {
    stage->timer = 0;
    stage->m_elapsedTime = 29.99f;
    frame(*stage, 0);
    Enemy* first = findLive(4);
    ASSERT_NE(first, nullptr) << "the first middle boss at spawner time 30";
    EXPECT_TRUE(gm->m_isAliveMiddleBoss);
    EXPECT_EQ(stage->m_nextMiddleBossTime, 60);

    // Past the due time of 60, but the living boss blocks the spawn and the due time stays at 60.
    stage->m_elapsedTime = 65;
    frame(*stage, 0);
    EXPECT_EQ(created(4), 1) << "never while one is alive";
    // The kill itself clears the flag and moves the due time, before another frame is run.
    first->Damage(1e6f);  // killed "at 40": the next comes at 75
    EXPECT_FALSE(gm->m_isAliveMiddleBoss);
    EXPECT_EQ(stage->m_nextMiddleBossTime, 75);
    stage->m_elapsedTime = 74.9f;
    frame(*stage, 0);
    EXPECT_EQ(created(4), 1);
    stage->m_elapsedTime = 74.99f;
    frame(*stage, 0);
    EXPECT_EQ(created(4), 2);
    EXPECT_EQ(stage->m_nextMiddleBossTime, 105);

    // Killed late (at 130, with 120 already past): the next comes at once.
    findLive(4)->Damage(1e6f);
    EXPECT_EQ(stage->m_nextMiddleBossTime, 120);
    stage->m_elapsedTime = 130;
    frame(*stage, 0);
    EXPECT_EQ(created(4), 3);
    // Counted from the missed 120, not from 130, so the late spawn does not shift the schedule.
    EXPECT_EQ(stage->m_nextMiddleBossTime, 150);
}

TEST_F(GameSpawner, OverTwelveHundredOnlyForcedSpawnsTheBossAndTheRectangleCome) {
    // The cap is tested as "more than 1200" before a spawn: at 1200 one more passes and makes
    // 1201, after which ordinary spawns are refused.
    gm->enemyCount = 1200;
    int all = createdAll();
    stage->Spawn(0, false);
    EXPECT_EQ(createdAll(), all + 1) << "at exactly 1200 one more comes";
    stage->Spawn(0, false);
    stage->SpawnToPos(0, {3, 0, 0});
    stage->SpawnEvent(5);
    EXPECT_EQ(createdAll(), all + 1) << "1201 counted: ordinary spawns stop";

    stage->timer = 10;
    // At 30.007 a group event is overdue as well as the middle boss. The cap holds back the wave
    // and the group, so the total grows by one.
    stage->m_elapsedTime = 29.99f;
    frame(*stage, 10);
    EXPECT_EQ(createdAll(), all + 2) << "the wave is skipped, the due middle boss is not";
    EXPECT_EQ(created(4), 1);
    stage->Spawn(1, true);
    stage->SpawnRect(0);
    // The 2 from before, 1 forced spawn and 100 from the rectangle.
    EXPECT_EQ(createdAll(), all + 103);
    EXPECT_EQ(created(10), 0);
    stage->SpawnBoss();
    EXPECT_EQ(created(10), 1);
    ASSERT_NE(gm->m_boss, nullptr);
    EXPECT_EQ(gm->m_boss->m_enemyData, &EnemyDataList::main().List[10]);
    // 1305 in all: 1201, the middle boss, the forced spawn, the rectangle's 100, the boss and its
    // shot, which counts as an enemy too.
    EXPECT_EQ(gm->enemyCount, 1201 + 1 + 1 + 100 + 1 + 1) << "with the boss's first shot";
}

TEST_F(GameSpawner, Spawner3And4OneShotExtrasFireOnceEach) {
    Spawner3* s3 = extra<Spawner3>();
    int before = created(32);
    frame(*s3, 74.9f);
    EXPECT_EQ(created(32), before);
    // Spawner3's one-shots include their start time, 75 here, unlike Spawner4's below, which need
    // the clock to be past it.
    frame(*s3, 75);
    EXPECT_EQ(created(32) - before, 40);
    frame(*s3, 76);
    EXPECT_EQ(created(32) - before, 40) << "latched";
    // The group event at spawner time 80 and the one-shot at run time 130 both come.
    s3->m_nextEventTime = 80;
    s3->m_elapsedTime = 79.99f;
    frame(*s3, 130);
    EXPECT_EQ(created(32) - before, 120);
    frame(*s3, 131);
    EXPECT_EQ(created(32) - before, 120);
    EXPECT_TRUE(s3->m_flag1);
    EXPECT_TRUE(s3->m_flag2);

    Spawner4* s4 = extra<Spawner4>();
    gm->enemyCount = 5000;  // forced: the cap does not hold them back
    frame(*s4, 90);
    EXPECT_EQ(created(58), 0) << "strictly after 90";
    frame(*s4, 90.01f);
    EXPECT_EQ(created(58), 2);
    frame(*s4, 140);
    EXPECT_EQ(created(58), 2);
    frame(*s4, 150);
    EXPECT_EQ(created(57), 0);
    frame(*s4, 150.01f);
    EXPECT_EQ(created(57), 3);
    frame(*s4, 200);
    EXPECT_EQ(created(57), 3);
}

// The box is 36 by 20 for a 16:9 view; the spawn rectangle follows the camera, so another screen
// shape in this fixture would break these numbers.
TEST_F(GameSpawner, SpawnPointsLieOnTheBorderOfA36By20Box) {
    int sides[4] = {};
    for (int i = 0; i < 2000; ++i) {
        Vec3 p = stage->GetRandPos();
        // Exact comparison works because 18 and 10 are exact as floats and the point lies on the
        // border itself.
        bool vertical = std::fabs(p.x) == 18 && std::fabs(p.y) <= 10;
        bool horizontal = std::fabs(p.y) == 10 && std::fabs(p.x) <= 18;
        ASSERT_TRUE(vertical || horizontal) << p.x << ", " << p.y;
        EXPECT_EQ(p.z, 0);
        if (p.x == -18) ++sides[0];
        else if (p.x == 18) ++sides[1];
        else if (p.y == 10) ++sides[2];
        else ++sides[3];
    }
    // An even draw over four sides gives about 500 each; 400 leaves room for chance. Corners count
    // for the left or right side, since x is tested first.
    for (int n : sides) EXPECT_GT(n, 400);
}

TEST_F(GameSpawner, EachStageRegistersItsSpawnerMusicAndBossTexts) {
    // Stage 0 (this fixture): the tentacle plateau.
    EXPECT_STREQ(stage->SpawnerName(), "Spawner");
    EXPECT_FLOAT_EQ(stage->levelTime, gm->maxGameTime / static_cast<float>(stage->spawnData.size()));
    EXPECT_EQ(stage->BossName(), stage->bossNameJp);
    // The language is static and outlives the fixture, so it is put back to 0 below; otherwise
    // later tests in the process would read the English texts.
    GameManager::laungage = 1;
    EXPECT_EQ(stage->BossJobName(), stage->bossJobNameEn);
    GameManager::laungage = 0;
    // Far past the last window, the level stays at the last index of spawnData.
    frame(*stage, 1000);
    EXPECT_EQ(stage->level, static_cast<int>(stage->spawnData.size()) - 1);
    nlohmann::json report = engine::Report::build();
    ASSERT_TRUE(report.contains("spawner"));
    EXPECT_EQ(report["spawner"]["spawner"], "Spawner");
    EXPECT_TRUE(report["spawner"].contains("m_nextMiddleBossTime"));
}

TEST(GameSpawnerStages, EveryStagePlaysItsOwnSpawnerAndMusic) {
    const char* names[] = {"Spawner", "Spawner2", "Spawner3", "Spawner4"};
    const AudioManager::Bgm music[] = {AudioManager::Bgm::Stage1, AudioManager::Bgm::Stage2, AudioManager::Bgm::Stage3,
                                       AudioManager::Bgm::Stage4};
    for (int stageId = 0; stageId < 4; ++stageId) {
        // A new run per stage, destroyed at the end of the pass, so the manager pointers are
        // fetched again each time.
        testing_support::GameRun run("Stage1", {}, 0, stageId);
        SpawnerBase* s = run.gm().m_spwaner;
        ASSERT_NE(s, nullptr);
        EXPECT_STREQ(s->SpawnerName(), names[stageId]);
        EXPECT_EQ(s->bgm, music[stageId]);
        EXPECT_FALSE(s->bossNameJp.empty());
        EXPECT_FALSE(s->bossNameEn.empty());
        EXPECT_TRUE(static_cast<bool>(s->bossSprite));
        AudioManager* am = AudioManager::instance;
        ASSERT_NE(am, nullptr);
        ASSERT_TRUE(am->bgmPlayer);
        // The Bgm value is the index into bgmClips; comparing the player's clip shows that the
        // stage's music was really put on, not just named by the spawner.
        EXPECT_EQ(am->bgmPlayer->clip(), am->bgmClips[static_cast<int>(music[stageId])]);
    }
}

}  // namespace
