#pragma once
// A player for whole stage runs, headless, in this process: it stands still
// or walks wide circles, takes the first offer of every level-up, spins and
// closes every roulette, and measures the run (the outcome, the time
// survived, kills, health lost per minute, the longest stretch untouched).
// The play matrix (tools/play_matrix.cpp) runs it over every stage and
// character; tests use it for single runs.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "Core/GameManager.h"
#include "Core/PoolManager.h"
#include "Core/SaveKeys.h"
#include "Data/EnemyData.h"
#include "Data/ItemData.h"
#include "Field/Enemy.h"
#include "Game.h"
#include "Items/LevelUp.h"
#include "Items/RouletteScript.h"
#include "Run/Player.h"
#include "Run/Result.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/storage/SaveStore.h"
#include "engine/storage/SettingsStore.h"

namespace play_matrix {

enum class Mode { Idle, Careful };

struct BotConfig {
    int stage = 0;
    int player = 0;
    Mode mode = Mode::Careful;
    // Upgrade levels bought before the run (item number, levels).
    std::vector<std::pair<int, int>> shop;
    uint64_t seed = 1;
    // After the boss came, how long the bot keeps at it before the run
    // counts as not won.
    float bossSeconds = 180;
    // Ends the run at this run-clock second (0: plays it out).
    float stopAt = 0;
    // Pictures of the run at these run-clock seconds (and of its end) into
    // shotDir, named by shotPrefix.
    std::vector<float> shotTimes;
    std::string shotDir, shotPrefix;
    engine::Vec2i window{1280, 720};
    std::string lang;  // "en" or "jp"; empty: the game's own choice
};

struct BotResult {
    std::string outcome = "timeout";  // "win", "lose", "timeout" or "stopped" (BotConfig::stopAt)
    float survived = 0;               // run clock at the end
    int kills = 0;
    int killsAt60 = -1;
    int level = 0;
    std::vector<float> lostPerMinute = std::vector<float>(5, 0.0f);  // minutes 1..4, then the boss fight
    float longestUntouched = 0;                                      // after the first minute, to the end
    int maxEnemies = 0;
    float bossHealth = -1;  // what the boss had left; -1 when none came
    float bossDistance = -1;
    std::vector<std::string> shots;
    // At the end of each minute: the health the weapons had taken from
    // enemies in it, and the enemies on the field.
    std::vector<double> dealtPerMinute = std::vector<double>(5, 0.0);
    std::vector<int> enemiesAtMinute = std::vector<int>(5, 0);
    std::vector<std::string> items;  // what was taken, with its level, at the end

    nlohmann::json json() const {
        return {{"outcome", outcome},
                {"survived", survived},
                {"kills", kills},
                {"killsAt60", killsAt60},
                {"level", level},
                {"lostPerMinute", lostPerMinute},
                {"longestUntouched", longestUntouched},
                {"maxEnemies", maxEnemies},
                {"bossHealth", bossHealth},
                {"bossDistance", bossDistance},
                {"shots", shots},
                {"dealtPerMinute", dealtPerMinute},
                {"enemiesAtMinute", enemiesAtMinute},
                {"items", items}};
    }
};

// The moderate shop build: about 3,000 coins of upgrades.
inline std::vector<std::pair<int, int>> moderateShop() {
    // health 2 (525), damage 2 (875), cool time 1 (250), regeneration 2
    // (525), speed 1 (150), experience 2 (420), one more projectile (300).
    return {{14, 2}, {9, 2}, {11, 1}, {10, 2}, {3, 1}, {13, 2}, {12, 1}};
}

class RunBot : public engine::EngineSystem {
public:
    explicit RunBot(const BotConfig& c) : cfg_(c) {}
    BotResult result;
    bool done = false;

    int order() const override { return -100000; }

    void beginFrame() override {
        using namespace Quillbrook::Mirelight;
        GameManager* gm = GameManager::instance;
        if (!gm || !gm->player || done) return;
        const int64_t f = engine::Time::frameCount();
        const bool windowUp =
            (gm->uiLevelUp && gm->uiLevelUp->isShown()) || (gm->m_roullete && gm->m_roullete->object()->activeSelf());
        // The first offer: the stick rests while a window is up (a move would
        // take the cursor elsewhere) and Z is tapped a few frames later.
        if (windowUp) {
            ++windowFrames_;
            setAxes({});
            const bool down = windowFrames_ >= 4 && windowFrames_ % 12 == 4;
            engine::Input::setKey(engine::Key::Z, down);
            return;
        }
        windowFrames_ = 0;
        engine::Input::setKey(engine::Key::Z, false);
        if (cfg_.mode == Mode::Idle) {
            setAxes({});
            return;
        }
        if (f % 2 == 0) setAxes(steer(*gm));
    }

    void endFrame() override {
        using namespace Quillbrook::Mirelight;
        GameManager* gm = GameManager::instance;
        if (!gm || done) return;
        const float t = gm->gameTime;
        result.survived = t;
        result.kills = gm->kill;
        result.level = gm->level + 1;
        result.maxEnemies = std::max(result.maxEnemies, gm->enemyCount);
        if (result.killsAt60 < 0 && t >= 60) result.killsAt60 = gm->kill;
        if (started_ && gm->health < lastHealth_ - 1e-4f && !gm->isEndGame) {
            const int minute = std::min(static_cast<int>(t / 60), 4);
            result.lostPerMinute[minute] += lastHealth_ - gm->health;
            if (t >= 60) result.longestUntouched = std::max(result.longestUntouched, t - std::max(lastHit_, 60.0f));
            lastHit_ = t;
        }
        started_ = true;
        lastHealth_ = gm->health;
        {
            const int minute = std::min(static_cast<int>(t / 60), 4);
            double dealt = 0;
            for (const auto& item : gm->levelUpItems)
                if (item.itemData) dealt += gm->weaponTally.Of(item.itemData->itemId).damage;
            double before = 0;
            for (int m = 0; m < minute; ++m) before += result.dealtPerMinute[m];
            result.dealtPerMinute[minute] = dealt - before;
            result.enemiesAtMinute[minute] = gm->enemyCount;
        }
        if (Enemy* boss = gm->m_boss) {
            result.bossHealth = std::max(boss->health, 0.0f);
            const auto b = boss->transform().position(), p = gm->player->transform().position();
            result.bossDistance = std::hypot(b.x - p.x, b.y - p.y);
        }
        takeShots(*gm);
        // The fall itself, before the result panel covers it.
        if (gm->health < 0 && deathFrame_ < 0) deathFrame_ = 0;
        if (deathFrame_ >= 0 && ++deathFrame_ == 12 && !cfg_.shotDir.empty())
            requestShot(cfg_.shotPrefix + "_death.png");
        const nlohmann::json r = gm->uiResult ? gm->uiResult->reportState() : nlohmann::json();
        if (r.is_object() && r["shown"] == true) {
            finish(*gm, r["title"] == "win" ? "win" : "lose");
        } else if (gm->isBossMode && t > gm->maxGameTime + cfg_.bossSeconds) {
            finish(*gm, "timeout");
        } else if (cfg_.stopAt > 0 && t >= cfg_.stopAt) {
            finish(*gm, "stopped");
        }
    }

private:
    BotConfig cfg_;
    int windowFrames_ = 0;
    bool started_ = false;
    float lastHealth_ = 0;
    float lastHit_ = 0;
    size_t nextShot_ = 0;
    bool shotPending_ = false;
    std::string pendingName_;
    int endFrames_ = -1;
    int deathFrame_ = -1;

    void finish(Quillbrook::Mirelight::GameManager& gm, const std::string& outcome) {
        if (endFrames_ < 0) {
            result.outcome = outcome;
            for (const auto& item : gm.levelUpItems)
                if (item.isOpen && item.itemData)
                    result.items.push_back(item.itemData->itemNameEn + " " + std::to_string(item.level + 1));
            const float t = gm.gameTime;
            if (t >= 60 && outcome != "lose")
                result.longestUntouched = std::max(result.longestUntouched, t - std::max(lastHit_, 60.0f));
            endFrames_ = 0;
        }
        // The result panel's picture once its texts have all come up.
        ++endFrames_;
        if (!cfg_.shotDir.empty() && endFrames_ == 30) requestShot(cfg_.shotPrefix + "_result.png");
        if (endFrames_ > (cfg_.shotDir.empty() ? 1 : 32)) done = true;
    }

    void requestShot(const std::string& name) {
        engine::Renderer::instance().captureNextFrame();
        pendingName_ = name;
        shotPending_ = true;
    }

    void takeShots(Quillbrook::Mirelight::GameManager& gm) {
        if (cfg_.shotDir.empty()) return;
        if (shotPending_) {
            const engine::Image& img = engine::Renderer::instance().capturedFrame();
            std::string path = (std::filesystem::path(cfg_.shotDir) / pendingName_).string(), err;
            if (!img.empty() && engine::Renderer::savePng(img, path, &err)) result.shots.push_back(path);
            shotPending_ = false;
        }
        const bool windowUp =
            (gm.uiLevelUp && gm.uiLevelUp->isShown()) || (gm.m_roullete && gm.m_roullete->object()->activeSelf());
        if (nextShot_ < cfg_.shotTimes.size() && gm.gameTime >= cfg_.shotTimes[nextShot_] && !windowUp) {
            requestShot(cfg_.shotPrefix + "_" + std::to_string(static_cast<int>(cfg_.shotTimes[nextShot_])) + "s.png");
            ++nextShot_;
        }
    }

    static void setAxes(engine::Vec2 v) {
        engine::Input::setScriptAxis("Horizontal", v.x);
        engine::Input::setScriptAxis("Vertical", v.y);
    }

    // Wide circles round where the run began, a small step aside from an
    // enemy about to touch (it does not weave through a crowd); to a chest box
    // that lies near with no crowd round it; round the boss at weapon range
    // when it keeps its distance.
    static constexpr float kDodge = 1.8f;
    engine::Vec2 steer(Quillbrook::Mirelight::GameManager& gm) {
        using namespace Quillbrook::Mirelight;
        const engine::Vec3 p3 = gm.player->transform().position();
        const engine::Vec2 p{p3.x, p3.y};
        engine::Vec2 centre{0, 0};
        float radius = 9;
        if (Enemy* boss = gm.m_boss;
            boss && boss->isLive && boss->m_enemyData && boss->m_enemyData->moveType == Enemy::MoveType::Boss4) {
            const engine::Vec3 b = boss->transform().position();
            centre = {b.x, b.y};
            radius = 5;
        }
        engine::Vec2 d{p.x - centre.x, p.y - centre.y};
        float l = std::hypot(d.x, d.y);
        if (l < 1e-3f) d = {1, 0}, l = 1;
        const engine::Vec2 radial{d.x / l, d.y / l};
        engine::Vec2 dir{-radial.y, radial.x};  // counter-clockwise
        const float pull = std::clamp((radius - l) * 0.25f, -1.5f, 1.5f);
        dir = {dir.x + radial.x * pull, dir.y + radial.y * pull};

        // A step aside from what is about to touch: the nearest few only, so
        // a crowd in the way still catches it.
        engine::Vec2 away{};
        if (gm.pool)
            for (Enemy* e : gm.pool->enemyLoop) {
                if (!e->object()->activeSelf() || !e->isLive) continue;
                const engine::Vec3 q = e->transform().position();
                const engine::Vec2 v{p.x - q.x, p.y - q.y};
                const float d2 = v.x * v.x + v.y * v.y;
                if (d2 < kDodge * kDodge && d2 > 1e-6f) {
                    const float d = std::sqrt(d2);
                    away = {away.x + v.x / d * (kDodge - d), away.y + v.y / d * (kDodge - d)};
                }
            }
        dir = {dir.x + away.x * 0.8f, dir.y + away.y * 0.8f};

        if (gm.pool && gm.pool->pools.size() > 9)
            for (auto* chest : gm.pool->pools[9]) {
                if (!chest->activeSelf()) continue;
                const engine::Vec3 c = chest->transform().position();
                const engine::Vec2 v{c.x - p.x, c.y - p.y};
                const float cl = std::hypot(v.x, v.y);
                // Not through a crowd: a chest with enemies round it waits.
                int guards = 0;
                if (gm.pool)
                    for (Enemy* e : gm.pool->enemyLoop) {
                        if (!e->object()->activeSelf() || !e->isLive) continue;
                        const engine::Vec3 q = e->transform().position();
                        guards += (q.x - c.x) * (q.x - c.x) + (q.y - c.y) * (q.y - c.y) < 9 ? 1 : 0;
                    }
                if (cl < 10 && cl > 1e-3f && guards < 3) {
                    dir = {v.x / cl, v.y / cl};
                    break;
                }
            }
        return dir;
    }
};

// One whole run of a stage with a fresh save (plus the shop levels) in the
// folder dataDir. The game's start-up hook must be registered
// (Quillbrook::Mirelight::registerGame()).
inline BotResult playRun(const BotConfig& cfg, const std::string& dataDir) {
    using namespace Quillbrook::Mirelight;
    registerGame();
    engine::LaunchOptions o;
    o.headless = true;
    o.scene = "Stage1";
    o.dataDir = dataDir;
    o.seed = cfg.seed;
    o.window = cfg.window;
    if (!cfg.lang.empty()) o.gameFlags.emplace_back("--lang", cfg.lang);
    if (!cfg.shotDir.empty()) {
        // A hidden window to draw into; the pictures are taken by the bot.
        o.screenshot = (std::filesystem::path(cfg.shotDir) / ".unused.png").string();
        o.screenshotFrame = -2;
    }
    engine::Log::setEcho(false);
    std::string error;
    BotResult r;
    if (!engine::Engine::start(o, &error)) {
        r.outcome = "error: " + error;
        return r;
    }
    GameManager::playerId = cfg.player;
    GameManager::StageId = cfg.stage;
    auto& store = engine::SaveStore::global();
    for (auto [item, levels] : cfg.shop) store.save(SaveKeys::Bought(item), levels);
    RunBot bot(cfg);
    engine::Engine::addSystem(&bot);
    // A run stopped by a window counts no clock; this many frames is far
    // past any end.
    for (int64_t f = 0; f < 400000 && !bot.done && engine::Engine::running(); ++f) engine::Engine::runFrame();
    engine::Engine::removeSystem(&bot);
    engine::Input::setKey(engine::Key::Z, false);
    engine::Engine::shutdown();
    engine::SaveStore::resetGlobal();
    engine::SettingsStore::resetGlobal();
    return bot.result;
}

}  // namespace play_matrix
