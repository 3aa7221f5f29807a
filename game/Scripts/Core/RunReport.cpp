/*
 * Copies the run manager's state, the settings, the balance and the pool's counts into one JSON
 * object without changing any of them. RunResume also keeps this report as the record of what a
 * resumed run held once restored.
 */
#include "Core/RunReport.h"

#include "Core/GameManager.h"
#include "Core/PoolManager.h"
#include "Field/Enemy.h"
#include "Run/Player.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace Quillbrook::Mirelight {

nlohmann::json RunReport(const GameManager& gm) {
    const PlayerStatus& s = gm.status;
    nlohmann::json j;
    j["scene"] = gm.object()->scene() ? gm.object()->scene()->name() : "";
    j["gameTime"] = gm.gameTime;
    j["maxGameTime"] = gm.maxGameTime;
    j["level"] = gm.level;
    j["exp"] = gm.exp;
    j["health"] = gm.health;
    // A flat key with a dot in its name, separate from the nested status object that repeats the
    // value.
    j["status.health"] = s.health;
    j["kill"] = gm.kill;
    j["playerId"] = GameSettings::playerId;
    j["StageId"] = GameSettings::StageId;
    j["status"] = {{"health", s.health},
                   {"damage", s.damage},
                   {"moveSpeed", s.moveSpeed},
                   {"coolTime", s.coolTime},
                   {"healPower", s.healPower},
                   {"plusBulletNum", s.plusBulletNum},
                   {"caputureArea", s.caputureArea},
                   {"bulletSize", s.bulletSize},
                   {"expBonus", s.expBonus},
                   {"moneyBonus", s.moneyBonus},
                   {"lukcy", s.lukcy}};
    j["Money"] = Wallet::Money;
    j["enemyCount"] = gm.enemyCount;
    j["isLive"] = gm.isLive;
    j["isWait"] = gm.isWait;
    j["isBossMode"] = gm.isBossMode;
    j["isVictory"] = gm.isVictory;
    // Taken from the engine's clock, not from GameSettings::TimeScale.
    j["timeScale"] = engine::Time::timeScale();
    // Without a player the key is left out, whereas a missing pool gives zero gems and enemies.
    if (gm.player) {
        engine::Vec3 p = gm.player->object()->transform().position();
        j["player"] = {{"x", p.x}, {"y", p.y}};
    }
    j["gems"] = gm.pool ? gm.pool->expCount : 0;
    // Alive and fighting: enemies in their death frames still count in enemyCount.
    int alive = 0;
    // An enemy adds 1 only if its object is switched on and both life checks hold, because
    // enemyLoop also keeps the inactive ones waiting for reuse.
    if (gm.pool)
        for (const Enemy* e : gm.pool->enemyLoop) alive += e->object()->activeSelf() && e->isLive && e->IsAlive();
    j["enemiesAlive"] = alive;
    nlohmann::json items = nlohmann::json::array();
    // The id is the position in levelUpItems, so closed items leave gaps: with only the first and
    // third open, the ids are 0 and 2.
    for (size_t i = 0; i < gm.levelUpItems.size(); ++i)
        if (gm.levelUpItems[i].isOpen) items.push_back({{"id", i}, {"level", gm.levelUpItems[i].level}});
    j["items"] = items;
    j["resumed"] = gm.isResumedRun;

    j["weapons"] = gm.weaponTally.Report();
    return j;
}

}  // namespace Quillbrook::Mirelight
