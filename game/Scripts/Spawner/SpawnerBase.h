#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Core/AudioManager.h"
#include "Spawner/SpawnData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

namespace Quillbrook::Mirelight {

class Enemy;
class GameManager;

// The stage spawner: one per stage run. It registers with the run manager,
// starts the stage music, holds the boss's texts and picture for the boss
// introduction, and every running frame adds waves around the player by the
// run clock, dense groups and middle bosses by its own clock, and the stage
// boss when the run manager asks.
class SpawnerBase : public engine::Behaviour {
public:
    // Ordinary spawns stop while more enemies than this are counted.
    static constexpr int kEnemyCap = 1200;

    std::vector<SpawnData> spawnData;
    float levelTime = 0;
    int level = 0;
    float timer = 0;
    float m_nextMiddleBossTime = 30;
    float m_nextEventTime = 20;
    engine::Sprite bossSprite;
    std::string bossNameJp, bossNameEn;
    std::string bossJobNameJp, bossJobNameEn;
    AudioManager::Bgm bgm = AudioManager::Bgm::Stage1;
    float m_elapsedTime = 0;

    // The boss introduction's name and title lines in the current language.
    const std::string& BossName() const;
    const std::string& BossJobName() const;

    void Spawn(int index, bool isForce);
    void SpawnToPos(int index, engine::Vec3 p);
    engine::Vec3 GetRandPos() const;
    // Half the sides of the rectangle spawn points lie on: the camera's view
    // half-extents plus a margin of 2 across and 1 up and down, so on a 16:9
    // screen (a 32 x 18 view) the rectangle is 36 x 20 and on every other
    // shape (an upright phone sees 32 x 71) the points are just as far out of sight.
    static engine::Vec2 SpawnHalfExtents(engine::Vec2 viewHalfExtents);
    // The current view's (the run's camera; a 16:9 one without it).
    static engine::Vec2 SpawnHalfExtents();
    void SpawnEvent(int id);
    void SpawnMiddleBoss(int id) { Spawn(id, true); }
    void OnDestroyMiddleBoss() { m_nextMiddleBossTime += 15; }
    void SpawnBoss(int index);
    // Called once by the run manager when the run clock reaches the run length.
    virtual void SpawnBoss() {}
    void SpawnRect(int index);

    // The stage spawner's class name (run report).
    virtual const char* SpawnerName() const { return "SpawnerBase"; }

    // A resumed run: its one-shot latches (the stage's own extras) and the
    // boss already on the field.
    virtual std::vector<bool> Latches() const { return {}; }
    virtual void SetLatches(const std::vector<bool>&) {}
    void RestoreBoss(Enemy* boss, int kind, float spawnGameTime);
    int BossKind() const { return m_bossKind; }
    float BossSpawnGameTime() const { return m_bossSpawnGameTime; }

    void start() override;
    void update() override;

protected:
    // One wave window of the run clock: kind < 0 spawns nothing.
    struct Wave {
        int kind;
        int count;
        float interval;
    };
    static constexpr Wave kNone{-1, 0, 5};
    // The ten windows [0,30) [30,60) [60,90) [90,95) [95,120) [120,125)
    // [125,150) [150,155) [155,180) [180,...) of a stage.
    using WaveTable = Wave[10];
    static int WindowIndex(float gameTime);

    // The base spawner spawns nothing by itself; the stage spawners fill these.
    virtual const WaveTable& Waves() const;
    virtual int EventKind() const { return -1; }  // none: the event time still advances
    virtual int MiddleBossKind() const { return -1; }
    // The one-shot extras of a frame, before its wave burst.
    virtual void ExtraSpawns(GameManager&) {}

    void onDestroy() override;

private:
    // An enemy from the pool for kind index, unless the cap holds it back.
    Enemy* takeEnemy(int index, bool forced);
    void handBossToIntro();
    void count(std::vector<int>& counts, int index);
    nlohmann::json reportState() const;

    // Run report figures.
    std::vector<int> m_spawned, m_forced;
    std::vector<float> m_eventTimes, m_middleBossTimes;
    int m_skippedByCap = 0;
    // Spawns whose enemy stood inside the camera's view as it came (none should).
    int m_placed = 0, m_placedInView = 0;
    void _Placed(const Enemy& e);
    int m_maxEnemyCount = 0;
    engine::Ref<Enemy> m_boss;
    int m_bossKind = -1;
    float m_bossSpawnGameTime = -1;
    bool m_reporting = false;
};

}  // namespace Quillbrook::Mirelight
