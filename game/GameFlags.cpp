/*
 * Adds the game's command-line flags to the engine's option list. Each flag comes with a handler
 * that turns its text into a value and stores it in static state belonging to the settings, the
 * run or the UI, where other code picks it up. A handler returns false for text it cannot accept.
 * The number, list and inset flags share one strict integer parser, so they agree on what a whole
 * number looks like.
 */
#include "GameFlags.h"

#include <charconv>
#include <cstdlib>
#include <string>
#include <vector>

#include "Core/GameSettings.h"
#include "Field/CrowdKeeper.h"
#include "Items/StartItemGiver.h"
#include "Run/Player.h"
#include "Scenes/Run/RunUiParts.h"
#include "Scenes/Run/Stage1Scene.h"
#include "Tools/PerformanceOverlay.h"
#include "engine/core/LaunchOptions.h"
#include "engine/ui/Canvas.h"

namespace Quillbrook::Mirelight {
namespace {
bool parseInt(const std::string& v, int& out, int lo, int hi) {
    int n = 0;
    auto r = std::from_chars(v.data(), v.data() + v.size(), n);
    // The whole text must be the number: "12x" stops at the x and fails, as do a leading space or
    // plus sign and a value too large for int. The output is written only after every check, so a
    // rejected value leaves the earlier setting as it was.
    if (v.empty() || r.ec != std::errc{} || r.ptr != v.data() + v.size() || n < lo || n > hi) return false;
    out = n;
    return true;
}

// "1,1,6": item numbers separated by commas, repeats allowed.
bool parseItemList(const std::string& v, std::vector<int>& out) {
    // Numbers are gathered here first, so a bad entry late in the list adds nothing to the output.
    // "1,1,6" gives 1, 1 and 6; "1,,6" and "1," fail because an empty entry is not a number.
    std::vector<int> items;
    size_t from = 0;
    for (;;) {
        size_t comma = v.find(',', from);
        int n = 0;
        if (!parseInt(v.substr(from, comma == std::string::npos ? std::string::npos : comma - from), n, 0, 999))
            return false;
        items.push_back(n);
        if (comma == std::string::npos) break;
        from = comma + 1;
    }
    out.insert(out.end(), items.begin(), items.end());
    return true;
}

// "L,T,R,B": a phone's safe area as insets from the window edges, in pixels.
bool parseSafeArea(const std::string& v) {
    int inset[4];
    size_t from = 0;
    for (int i = 0; i < 4; ++i) {
        size_t comma = v.find(',', from);
        // The first three numbers must be followed by a comma and the fourth must not. "0,44,0"
        // fails at the third number and "0,44,0,34,5" at the fourth.
        if ((i < 3) == (comma == std::string::npos)) return false;
        if (!parseInt(v.substr(from, i < 3 ? comma - from : std::string::npos), inset[i], 0, 4000)) return false;
        from = comma + 1;
    }
    engine::Canvas::setSafeAreaInsets(static_cast<float>(inset[0]), static_cast<float>(inset[1]),
                                      static_cast<float>(inset[2]), static_cast<float>(inset[3]));
    return true;
}
}  // namespace

void registerGameFlags() {
    registerRunUiFlags();
    using engine::CommandLine;
    // The handler writes straight into the static setting, so the limits here also keep the stored
    // number in range.
    CommandLine::addOption({"--player", "N", "play character N (0-3)",
                            [](const std::string& v) { return parseInt(v, GameSettings::playerId, 0, 3); }, "0 to 3"});
    CommandLine::addOption({"--stage", "N", "play stage N (0-3)",
                            [](const std::string& v) { return parseInt(v, GameSettings::StageId, 0, 3); }, "0 to 3"});
    // The assignment is also the handler's result: it yields true, which accepts the flag.
    CommandLine::addOption({"--invincible", "", "touching enemies costs no health (developer)",
                            [](const std::string&) { return Player::s_forceInvincible = true; }});
    CommandLine::addOption({"--max-game-time", "S", "stage length in seconds instead of the stage's own (developer)",
                            [](const std::string& v) {
                                // Parsed as a whole number first because the override is a float;
                                // it is touched only when the text is valid.
                                int s = 0;
                                if (!parseInt(v, s, 1, 100000)) return false;
                                g_maxGameTimeOverride = static_cast<float>(s);
                                return true;
                            },
                            "1 to 100000"});
    CommandLine::addOption(
        {"--safe-area", "L,T,R,B",
         "keep the UI inside these insets from the window edges, in pixels (a phone's notch and corners; developer)",
         parseSafeArea, "four whole numbers 0 to 4000, separated by commas"});
    CommandLine::addOption({"--density", "D",
                            "window pixels per CSS pixel, as a phone's screen has them (developer: a desktop window "
                            "standing in for a phone)",
                            [](const std::string& v) {
                                char* end = nullptr;
                                const float d = std::strtof(v.c_str(), &end);
                                // Text left over after the number is refused, so "2x" fails. The
                                // range test is written as a negated "inside" check so that "nan",
                                // for which both comparisons are false, is refused too.
                                if (v.empty() || *end || !(d >= 0.5f && d <= 8.0f)) return false;
                                engine::Canvas::forcePixelDensity(d);
                                return true;
                            },
                            "0.5 to 8"});
    CommandLine::addOption({"--perf-overlay", "", "show the frame rate and memory overlay (F3 toggles it)",
                            [](const std::string&) { return PerformanceOverlay::s_visible = true; }});
    // The parser's limit of 999 is only a first sieve, since the item table is not loaded here;
    // loadGameAssets passes the table's size to CheckGiveItems once it is. Giving the flag twice
    // appends the second list to the first.
    CommandLine::addOption({"--give", "ITEM[,ITEM...]",
                            "take these items at the run start, repeats level up (developer)",
                            [](const std::string& v) { return parseItemList(v, StartItemGiver::s_giveItems); },
                            "item numbers 0 to 999, separated by commas"});
    CommandLine::addOption({"--crowd", "N", "keep N unbeatable enemies around the player (developer: frame times)",
                            [](const std::string& v) { return parseInt(v, CrowdKeeper::s_crowd, 0, 5000); },
                            "0 to 5000"});
}

}  // namespace Quillbrook::Mirelight
