#include "GameFlags.h"

#include <charconv>
#include <string>

#include "Core/GameManager.h"
#include "Player.h"
#include "Scenes/Stage1Scene.h"
#include "engine/core/LaunchOptions.h"

namespace Quillbrook::Mirelight {
namespace {
bool parseInt(const std::string& v, int& out, int lo, int hi) {
    int n = 0;
    auto r = std::from_chars(v.data(), v.data() + v.size(), n);
    if (v.empty() || r.ec != std::errc{} || r.ptr != v.data() + v.size() || n < lo || n > hi) return false;
    out = n;
    return true;
}
}  // namespace

void registerGameFlags() {
    using engine::CommandLine;
    CommandLine::addOption({"--player", "N", "play character N (0-3)",
                            [](const std::string& v) { return parseInt(v, GameManager::playerId, 0, 3); }});
    CommandLine::addOption({"--stage", "N", "play stage N (0-3)",
                            [](const std::string& v) { return parseInt(v, GameManager::StageId, 0, 3); }});
    CommandLine::addOption({"--invincible", "", "touching enemies costs no health (developer)",
                            [](const std::string&) { return Player::s_forceInvincible = true; }});
    CommandLine::addOption({"--max-game-time", "S", "stage length in seconds instead of the stage's own (developer)",
                            [](const std::string& v) {
                                int s = 0;
                                if (!parseInt(v, s, 1, 100000)) return false;
                                g_maxGameTimeOverride = static_cast<float>(s);
                                return true;
                            }});
}

}  // namespace Quillbrook::Mirelight
