/*
 * Drives the enemy spawning of one stage run. start registers the spawner with GameManager, hands
 * over the boss introduction data and opens the "spawner" report section; onDestroy takes back the
 * registration and the section. On a running frame, update picks a wave row by gm->gameTime, while
 * groups and middle bosses follow m_elapsedTime, which update itself adds up. Spawns draw an enemy
 * through takeEnemy, which applies the cap and tallies by kind, then place it and call Init with
 * the kind. The tallies and times gathered on the way feed reportState.
 */
#include "Spawner/SpawnerBase.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Core/GameManager.h"
#include "Core/GameSettings.h"
#include "Core/PoolManager.h"
#include "Field/Enemy.h"
#include "Run/BossEffectScript.h"
#include "Run/Player.h"
#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "engine/core/Report.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraView.h"

namespace Quillbrook::Mirelight {
namespace {
engine::Vec3 playerPosition(const GameManager& gm) {
    return gm.player ? gm.player->transform().position() : engine::Vec3{};
}

// Kinds that never came are left out, so counts of {0, 3} give {"1": 3}.
nlohmann::json byKind(const std::vector<int>& counts) {
    nlohmann::json j = nlohmann::json::object();
    for (size_t i = 0; i < counts.size(); ++i)
        if (counts[i] > 0) j[std::to_string(i)] = counts[i];
    return j;
}
}  // namespace

const SpawnerBase::WaveTable& SpawnerBase::Waves() const {
    static const WaveTable none = {kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone};
    return none;
}

// Counts the window starts already reached: 92 seconds passes 30, 60 and 90 and gives 3. A start
// belongs to its own window, a negative time gives 0, and the i < 9 test keeps the lookahead
// inside the table once 180 is passed.
int SpawnerBase::WindowIndex(float gameTime) {
    static constexpr float kStarts[10] = {0, 30, 60, 90, 95, 120, 125, 150, 155, 180};
    int i = 0;
    while (i < 9 && gameTime >= kStarts[i + 1]) ++i;
    return i;
}

const std::string& SpawnerBase::BossName() const { return GameSettings::laungage == 0 ? bossNameJp : bossNameEn; }
const std::string& SpawnerBase::BossJobName() const {
    return GameSettings::laungage == 0 ? bossJobNameJp : bossJobNameEn;
}

void SpawnerBase::start() {
    GameManager* gm = GameManager::instance;
    // Without a run manager the length is 0, and so is levelTime; update tests for that before it
    // divides.
    float runLength = gm ? gm->maxGameTime : 0;
    // A spawner without rows still plays: as one phase.
    levelTime = runLength / static_cast<float>(std::max<size_t>(spawnData.size(), 1));
    m_elapsedTime = 0;
    if (gm) gm->m_spwaner = this;

    handBossToIntro();

    if (!GameSettings::isTitleMode && AudioManager::instance) AudioManager::instance->PlayBgm(bgm);

    Enemy::ResetInitCounts();
    m_reporting = true;
    engine::Report::setProvider("spawner", [this] { return reportState(); });
}

void SpawnerBase::handBossToIntro() {
    GameManager* gm = GameManager::instance;
    BossEffectScript* effect =
        gm && gm->m_bossEffect ? gm->m_bossEffect : engine::SceneManager::findComponent<BossEffectScript>(true);
    // The cut-in shows the first as its name text and the second as its title.
    if (effect) effect->SetData(BossName(), BossJobName(), bossSprite);
}

void SpawnerBase::onDestroy() {
    if (m_reporting) engine::Report::removeProvider("spawner");
    m_reporting = false;
    GameManager* gm = GameManager::instance;
    // Another spawner may have registered since, and its pointer must survive the end of this one.
    if (gm && gm->m_spwaner == this) gm->m_spwaner = nullptr;
}

void SpawnerBase::update() {
    GameManager* gm = GameManager::instance;
    // Returning before the clocks advance means that waiting time brings no group or middle boss
    // closer.
    if (!gm || !gm->isLive || gm->isWait) return;
    float dt = engine::Time::deltaTime();
    m_elapsedTime += dt;
    timer += dt;
    m_maxEnemyCount = std::max(m_maxEnemyCount, gm->enemyCount);

    ExtraSpawns(*gm);

    const Wave& wave = Waves()[WindowIndex(gm->gameTime)];
    int rows = static_cast<int>(spawnData.size());
    // Whole levelTimes passed, held within the rows: 3 rows over 180 seconds make levelTime 60, so
    // 130 seconds gives 2, and 200 seconds gives 3, cut back to 2. With no rows the upper bound is
    // 0.
    float phase = levelTime > 0 ? std::floor(gm->gameTime / levelTime) : 0.0f;
    level = static_cast<int>(std::max(0.0f, std::min(phase, static_cast<float>(std::max(rows - 1, 0)))));

    // The timer restarts from zero, so a long frame still yields at most one burst. It carries
    // over a window change: 0.8 seconds gathered under an interval of 1 is already enough if the
    // next window asks for 0.5.
    if (timer > wave.interval) {
        timer = 0;
        if (wave.kind >= 0)
            for (int i = 0; i < wave.count; ++i) Spawn(wave.kind, false);
    }
    // Due times step from the schedule, not from the current time, so late frames add no drift:
    // 20, 50, 80 and so on.
    if (m_nextEventTime <= m_elapsedTime) {
        m_nextEventTime += 30;
        if (int kind = EventKind(); kind >= 0) {
            m_eventTimes.push_back(m_elapsedTime);
            SpawnEvent(kind);
        }
    }
    // A living middle boss holds the due time back without moving it. After a spawn at 30 the next
    // is due at 60; an OnDestroyMiddleBoss call makes that 75, and if 75 has already passed, the
    // next one comes as soon as the flag is down.
    if (m_elapsedTime >= m_nextMiddleBossTime && !gm->m_isAliveMiddleBoss) {
        m_nextMiddleBossTime += 30;
        if (int kind = MiddleBossKind(); kind >= 0) {
            m_middleBossTimes.push_back(m_elapsedTime);
            Spawn(kind, true);
        }
    }
    m_maxEnemyCount = std::max(m_maxEnemyCount, gm->enemyCount);
}

engine::Vec2 SpawnerBase::SpawnHalfExtents(engine::Vec2 view) { return {view.x + 2, view.y + 1}; }

namespace {
// Half of what the camera sees, in world units.
bool viewOf(const GameManager* gm, engine::Vec2& center, engine::Vec2& half) {
    // On failure center and half stay untouched, so callers must test the result before they use
    // them.
    const engine::Camera* cam = gm && gm->m_camera ? gm->m_camera : engine::Camera::main();
    const engine::Vec2i screen = engine::Application::screenSize();
    if (!cam || screen.x <= 0 || screen.y <= 0) return false;
    const engine::CameraView v = cam->view(screen);
    if (v.pixelsPerUnit <= 0) return false;
    center = v.center;
    // A 1920 x 1080 screen at 60 pixels per unit gives 16 x 9.
    half = {screen.x * 0.5f / v.pixelsPerUnit, screen.y * 0.5f / v.pixelsPerUnit};
    return true;
}
}  // namespace

engine::Vec2 SpawnerBase::SpawnHalfExtents() {
    engine::Vec2 center, half;
    // The Part's own 16:9 view where there is no camera to ask.
    if (!viewOf(GameManager::instance, center, half)) half = {16, 9};
    return SpawnHalfExtents(half);
}

engine::Vec3 SpawnerBase::GetRandPos() const {
    // On a 16:9 screen exactly the Part's 36 x 20 rectangle; on any other
    // shape it follows the view, so nothing appears in plain sight.
    const engine::Vec2 h = SpawnHalfExtents();
    // Picks a side first, then a point along it. The result is an offset from the player, not a
    // world position; Spawn and SpawnToPos add the player's position themselves.
    switch (engine::Random::range(0, 4)) {
    case 0: return {-h.x, engine::Random::range(-h.y, h.y), 0};
    case 1: return {h.x, engine::Random::range(-h.y, h.y), 0};
    case 2: return {engine::Random::range(-h.x, h.x), h.y, 0};
    default: return {engine::Random::range(-h.x, h.x), -h.y, 0};
    }
}

// Must run after Place, since it reads the enemy's position. The test is around the camera's
// centre, whereas spawn offsets are around the player, so the two agree only while the camera is
// centred on the player.
void SpawnerBase::_Placed(const Enemy& e) {
    ++m_placed;
    engine::Vec2 center, half;
    if (!viewOf(GameManager::instance, center, half)) return;
    const engine::Vec3 p = e.transform().position();
    if (std::fabs(p.x - center.x) < half.x && std::fabs(p.y - center.y) < half.y) ++m_placedInView;
}

void SpawnerBase::count(std::vector<int>& counts, int index) {
    if (index < 0) return;
    if (static_cast<int>(counts.size()) <= index) counts.resize(index + 1, 0);
    counts[index] += 1;
}

// Gives null without a manager or pool, when the cap holds an unforced spawn back, or when the
// pool yields nothing, so each caller must check. The cap test is strict: at 1200 counted enemies
// one more still passes, at 1201 it does not. Forced spawns skip the test and go into a separate
// tally.
Enemy* SpawnerBase::takeEnemy(int index, bool forced) {
    GameManager* gm = GameManager::instance;
    if (!gm || !gm->pool) return nullptr;
    if (!forced && gm->enemyCount > kEnemyCap) {
        ++m_skippedByCap;
        return nullptr;
    }
    Enemy* e = gm->pool->GetEnemy();
    if (e) count(forced ? m_forced : m_spawned, index);
    return e;
}

void SpawnerBase::Spawn(int index, bool isForce) {
    Enemy* e = takeEnemy(index, isForce);
    if (!e) return;
    engine::Vec3 s = GetRandPos();
    // An enemy in hand proves that GameManager::instance exists, because takeEnemy gives null
    // without it.
    e->Place(playerPosition(*GameManager::instance) + s);
    e->Init(index);
    _Placed(*e);
}

void SpawnerBase::SpawnToPos(int index, engine::Vec3 p) {
    Enemy* e = takeEnemy(index, false);
    if (!e) return;
    e->Place(playerPosition(*GameManager::instance) + p);
    e->Init(index);
    _Placed(*e);
}

void SpawnerBase::SpawnEvent(int id) {
    // A tight block of 8 x 5, growing right and up from one spawn point.
    engine::Vec3 s = GetRandPos();
    // The cap is tested for each of the 40, so a group can come out partial. The block reaches 1.4
    // right and 0.8 up, less than the margins of 2 and 1: from the left side of a 16:9 view it
    // spans -18 to -16.6, still beyond the edge at -16.
    for (int i = 0; i < 8; ++i)
        for (int j = 0; j < 5; ++j) SpawnToPos(id, {s.x + 0.2f * i, s.y + 0.2f * j, 0});
}

void SpawnerBase::SpawnBoss(int index) {
    Enemy* e = takeEnemy(index, true);
    if (!e) return;
    GameManager& gm = *GameManager::instance;
    engine::Vec3 s = GetRandPos();
    e->Place(playerPosition(gm) + s);
    e->Init(index);
    _Placed(*e);
    // The manager and the report both follow this enemy. If takeEnemy gave none, the earlier boss
    // fields stand.
    gm.m_boss = e;
    m_boss.reset(e);
    m_bossKind = index;
    m_bossSpawnGameTime = gm.gameTime;
}

// Only points the fields at a boss that already exists: nothing is placed, initialised or tallied.
void SpawnerBase::RestoreBoss(Enemy* boss, int kind, float spawnGameTime) {
    if (GameManager::instance) GameManager::instance->m_boss = boss;
    m_boss.reset(boss);
    m_bossKind = kind;
    m_bossSpawnGameTime = spawnGameTime;
}

// Forces 100 enemies, 60 along the top and bottom and 40 along the sides, at a fixed 15 across and
// 10 up and down whatever the view. They skip _Placed, so they count under "forced" but not under
// "placed".
void SpawnerBase::SpawnRect(int index) {
    GameManager* gm = GameManager::instance;
    if (!gm) return;
    engine::Vec3 p = playerPosition(*gm);
    auto one = [&](float x, float y) {
        if (Enemy* e = takeEnemy(index, true)) {
            e->Place({x, y, p.z});
            e->Init(index);
        }
    };
    for (int i = -15; i <= 14; ++i) {
        one(p.x + i, p.y + 10);
        one(p.x + i, p.y - 10);
    }
    for (int i = -10; i <= 9; ++i) {
        one(p.x + 15, p.y + i);
        one(p.x - 15, p.y + i);
    }
}

nlohmann::json SpawnerBase::reportState() const {
    nlohmann::json j;
    j["spawner"] = SpawnerName();
    j["m_elapsedTime"] = m_elapsedTime;
    j["level"] = level;
    j["levelTime"] = levelTime;
    j["m_nextMiddleBossTime"] = m_nextMiddleBossTime;
    j["m_nextEventTime"] = m_nextEventTime;
    GameManager* gm = GameManager::instance;
    j["middleBossAlive"] = gm ? gm->m_isAliveMiddleBoss : false;
    j["eventTimes"] = m_eventTimes;
    j["middleBossTimes"] = m_middleBossTimes;
    j["spawned"] = byKind(m_spawned);
    j["forced"] = byKind(m_forced);
    j["created"] = byKind(Enemy::InitCounts());
    j["skippedByCap"] = m_skippedByCap;
    j["placed"] = m_placed;
    j["placedInView"] = m_placedInView;
    const engine::Vec2 h = SpawnHalfExtents();
    j["spawnHalfExtents"] = {h.x, h.y};
    j["enemyCap"] = kEnemyCap;
    j["maxEnemyCount"] = m_maxEnemyCount;
    // The boss entry appears once a boss has been set; its kind and spawn time remain even when
    // m_boss no longer yields an enemy, and only health and position drop out.
    if (m_bossKind >= 0) {
        nlohmann::json b;
        b["kind"] = m_bossKind;
        b["spawnGameTime"] = m_bossSpawnGameTime;
        if (Enemy* boss = m_boss.get()) {
            b["health"] = boss->health;
            b["maxHealth"] = boss->maxHealth;
            engine::Vec3 p = boss->transform().position();
            b["position"] = {{"x", p.x}, {"y", p.y}};
        }
        j["boss"] = b;
    }
    return j;
}

}  // namespace Quillbrook::Mirelight
