#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

namespace Quillbrook::Mirelight {

class GameManager;

// A safe point of a stage run: everything needed to play it on from there —
// stage, character, clock, level, experience, health, every item and weapon
// level with the weapons' timers, the run's coins, the enemies and bosses,
// the gems, the chest boxes, the spawner's clocks and latches and the random
// generator. Projectiles in flight and damage numbers are not kept: they
// last a moment, and the run is as good without them.
//
// Taken only at quiet moments (IsQuiet): never inside the level-up window, a
// run wait (boss cut-in, roulette), the boss's last seconds or the ending.
class RunSnapshot {
public:
    static constexpr const char* kFormat = "mirelight-safe-point";
    static constexpr int kVersion = 1;

    // What the title, the camp and the report say about a safe point.
    struct Summary {
        float clock = 0;
        float maxGameTime = 0;
        int coins = 0;
        int level = 0;
        int kill = 0;
        int enemies = 0;
    };

    // The run as plain numbers, taken in a few microseconds; its JSON is
    // made later (by the save's writing thread).
    struct SafePoint;
    static bool IsQuiet(const GameManager& gm);
    static std::shared_ptr<const SafePoint> Take(const GameManager& gm, int runCoins);
    static nlohmann::json ToJson(const SafePoint& safePoint);
    static float Clock(const SafePoint& safePoint);
    static nlohmann::json Capture(const GameManager& gm, int runCoins) { return ToJson(*Take(gm, runCoins)); }
    // Whether the safe point can be resumed with this build's tables for this
    // stage and character; why not in one line otherwise (damaged, or made by
    // another version of the game). Checks everything Restore relies on.
    static bool Check(const nlohmann::json& snapshot, int stage, int chara, Summary* summary, std::string* why);
    // Puts the run of a freshly built stage scene where the safe point was
    // (the scene is built for its stage and character; its run not started).
    // False, and nothing changed, when the safe point does not pass Check.
    static bool Restore(GameManager& gm, const nlohmann::json& snapshot, std::string* why);

    // Identifies the tables a safe point was made with (items, enemies,
    // characters): another set cannot put its indices back.
    static std::string ContentFingerprint();
};

}  // namespace Quillbrook::Mirelight
