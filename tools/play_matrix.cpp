// The play matrix: every stage with every character, played headless by
// the bot of tools/matrix/RunBot.h with fixed seeds, three ways: standing
// still, walking wide circles on a fresh save, and the same with a moderate
// shop build (about 3,000 coins). Each run is a process of its own (up to
// --jobs at once); the table at the end says who won, how long each lived,
// the kills of the first minute and the health lost minute by minute.
//
//   build/play_matrix [--stages 0,1,2,3] [--players 0,1,2,3]
//                     [--modes idle,careful,shop] [--jobs 4] [--seed 1]
//                     [--window WxH] [--json FILE]
//                     [--shots DIR [--shot-times 20,120,225] [--lang en|jp]]
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tools/matrix/RunBot.h"

// POSIX leaves this declaration to the program; it is handed to posix_spawn so that children
// inherit the parent's environment.
extern char** environ;

namespace {
using namespace play_matrix;

// Indexed by the player number masked with 3, so it must keep four entries.
const char* kCharacters[] = {"Mira", "Rio", "Sir Potato", "Bean Witch"};

// Empty parts are dropped and atoi turns a non-number into 0, so "0,,2" gives 0 and 2.
std::vector<int> intList(const std::string& s) {
    std::vector<int> out;
    std::stringstream in(s);
    for (std::string part; std::getline(in, part, ',');)
        if (!part.empty()) out.push_back(std::atoi(part.c_str()));
    return out;
}

std::vector<std::string> wordList(const std::string& s) {
    std::vector<std::string> out;
    std::stringstream in(s);
    for (std::string part; std::getline(in, part, ',');)
        if (!part.empty()) out.push_back(part);
    return out;
}

// main fills these three while parsing and configFor reads them. A child starts with the defaults
// again, so the parent has to pass them on as options.
std::vector<float> g_shotTimes{20, 120, 225};
engine::Vec2i g_window{1280, 720};
std::string g_lang;

// Any mode but "idle" walks as Careful, and "shop" is Careful plus the build, so a misspelt mode
// runs as plain careful under its own label.
BotConfig configFor(int stage, int player, const std::string& mode, uint64_t seed, const std::string& shots) {
    BotConfig c;
    c.stage = stage;
    c.player = player;
    c.mode = mode == "idle" ? Mode::Idle : Mode::Careful;
    if (mode == "shop") c.shop = moderateShop();
    // The mode is not part of the seed, so the modes of one stage and character share it: seed 1,
    // stage 2, player 3 gives 24 in each.
    c.seed = seed + static_cast<uint64_t>(stage * 10 + player);
    // The screen's shape is the field's: enemies come in from just past the
    // view, so a phone held sideways meets them from farther left and right.
    c.window = g_window;
    if (!shots.empty()) {
        c.shotDir = shots;
        // The stage counts from 1 here but the player from 0: stage 0, player 2, mode shop,
        // language jp and an 800x600 window give s1_2_shop_jp_800x600. The size is added only when
        // it differs from the default.
        c.shotPrefix = "s" + std::to_string(stage + 1) + "_" + std::to_string(player) + "_" + mode;
        c.shotTimes = g_shotTimes;
        c.lang = g_lang;
        if (!g_lang.empty()) c.shotPrefix += "_" + g_lang;
        if (g_window.x != 1280 || g_window.y != 720)
            c.shotPrefix += "_" + std::to_string(g_window.x) + "x" + std::to_string(g_window.y);
    }
    return c;
}

// A child: one run, its figures as one JSON line on standard output.
int runCell(const std::string& cell, uint64_t seed, const std::string& shots) {
    std::vector<std::string> parts = wordList(cell);
    // Nothing is printed in this case, which the parent turns into an error row.
    if (parts.size() != 3) return 2;
    BotConfig c = configFor(std::atoi(parts[0].c_str()), std::atoi(parts[1].c_str()), parts[2], seed, shots);
    // The process id keeps children that run side by side out of each other's folder; removing it
    // first clears what an earlier process with the same id may have left.
    auto dir = std::filesystem::temp_directory_path() / ("mirelight-matrix-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    BotResult r = playRun(c, dir.string());
    std::filesystem::remove_all(dir);
    // The dump must stay unindented and come first on standard output, because the parent reads
    // back a single line.
    std::cout << r.json().dump() << std::endl;
    return 0;
}

struct Job {
    int stage, player;
    std::string mode;
    std::string out;
    pid_t pid = -1;
};

// Joins up to four minutes as rounded numbers: 12.4, 0 and 30.6 become "12/0/31". The key must be
// present, since operator[] on a const json cannot add it.
std::string lostText(const nlohmann::json& r) {
    std::string s;
    const auto& l = r["lostPerMinute"];
    for (size_t i = 0; i < 4 && i < l.size(); ++i) {
        char b[16];
        std::snprintf(b, sizeof b, "%s%.0f", i ? "/" : "", l[i].get<double>());
        s += b;
    }
    return s;
}
}  // namespace

// Plays two roles. Without --cell it is the parent, which starts this same program once per run
// and gathers the results; with --cell "stage,player,mode" it is a child that plays that one run
// and exits.
int main(int argc, char** argv) {
    std::vector<int> stages{0, 1, 2, 3}, players{0, 1, 2, 3};
    std::vector<std::string> modes{"idle", "careful", "shop"};
    int jobs = 4;
    uint64_t seed = 1;
    std::string cell, shots, jsonOut;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Takes the following argument and moves i past it, so the loop does not read a value as
        // an option. At the end it gives "", so a trailing --jobs becomes 0 and is raised to 1.
        auto next = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
        if (a == "--stages") stages = intList(next());
        else if (a == "--players") players = intList(next());
        else if (a == "--modes") modes = wordList(next());
        else if (a == "--jobs") jobs = std::max(1, std::atoi(next().c_str()));
        else if (a == "--seed") seed = std::strtoull(next().c_str(), nullptr, 10);
        else if (a == "--shots") shots = next();
        else if (a == "--shot-times") {
            g_shotTimes.clear();
            for (int t : intList(next())) g_shotTimes.push_back(static_cast<float>(t));
        } else if (a == "--json") jsonOut = next();
        else if (a == "--cell") cell = next();
        else if (a == "--lang") g_lang = next();
        else if (a == "--window") {
            const std::string v = next();
            const size_t x = v.find('x');
            if (x != std::string::npos)
                g_window = {std::atoi(v.substr(0, x).c_str()), std::atoi(v.substr(x + 1).c_str())};
        } else {
            std::cerr << "usage: play_matrix [--stages 0,1,2,3] [--players 0,1,2,3] [--modes idle,careful,shop] "
                         "[--jobs N] [--seed N] [--window WxH] [--shots DIR [--shot-times S,S,...] [--lang en|jp]] "
                         "[--json FILE]\n";
            return 2;
        }
    }
    if (!shots.empty()) std::filesystem::create_directories(shots);
    // Tested after the whole command line is parsed, so the child sees its seed, window and shot
    // options in whatever order they came.
    if (!cell.empty()) return runCell(cell, seed, shots);

    const auto tmp = std::filesystem::temp_directory_path() / ("mirelight-matrix-out-" + std::to_string(::getpid()));
    std::filesystem::create_directories(tmp);
    std::vector<Job> all;
    for (const auto& m : modes)
        for (int s : stages)
            for (int p : players)
                all.push_back({s, p, m, (tmp / (m + std::to_string(s) + std::to_string(p))).string()});

    // Fills the free slots, then waits for one child to end before filling again. The default
    // lists make 48 runs: with 4 jobs, four start at once and each one that ends lets the next
    // begin.
    size_t next = 0, running = 0;
    std::map<pid_t, size_t> live;
    while (next < all.size() || running > 0) {
        while (running < static_cast<size_t>(jobs) && next < all.size()) {
            Job& j = all[next];
            std::string cellArg = std::to_string(j.stage) + "," + std::to_string(j.player) + "," + j.mode;
            std::string seedArg = std::to_string(seed);
            std::vector<std::string> args{argv[0], "--cell", cellArg, "--seed", seedArg};
            if (!shots.empty()) {
                std::string times;
                for (float t : g_shotTimes) times += (times.empty() ? "" : ",") + std::to_string(static_cast<int>(t));
                args.insert(args.end(), {"--shots", shots, "--shot-times", times});
                if (!g_lang.empty()) args.insert(args.end(), {"--lang", g_lang});
            }
            args.insert(args.end(), {"--window", std::to_string(g_window.x) + "x" + std::to_string(g_window.y)});
            // These pointers look into the strings of args, so args must be complete before this
            // and outlive the spawn call.
            std::vector<char*> cargs;
            for (auto& s : args) cargs.push_back(s.data());
            cargs.push_back(nullptr);
            posix_spawn_file_actions_t fa;
            posix_spawn_file_actions_init(&fa);
            // Sends the child's standard output to the job's own file; its error output still
            // reaches the terminal.
            posix_spawn_file_actions_addopen(&fa, 1, j.out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            // Zero means success here. posix_spawn does not search PATH, so argv[0] must be a
            // usable path to this program.
            if (posix_spawn(&j.pid, argv[0], &fa, nullptr, cargs.data(), environ) == 0) {
                live[j.pid] = next;
                ++running;
            }
            posix_spawn_file_actions_destroy(&fa);
            // Moves on after a failed spawn too: that job is not retried and, with no output to
            // read, ends up as an error row.
            ++next;
        }
        int status = 0;
        pid_t done = ::wait(&status);
        // wait gives -1 when no child is left, and leaving here keeps the loop from spinning.
        if (done <= 0) break;
        if (live.erase(done)) --running;
    }

    nlohmann::json table = nlohmann::json::array();
    std::printf("%-8s %-6s %-11s %-8s %8s %6s %7s %5s %-15s %9s %8s\n", "mode", "stage", "character", "outcome",
                "survived", "kills", "kills60", "level", "lost/min 1-4", "untouched", "boss hp");
    for (const Job& j : all) {
        std::ifstream in(j.out);
        std::string line;
        std::getline(in, line);
        // With exceptions off, an empty or broken line yields a discarded value, which is not an
        // object and so becomes an error row instead of ending the table.
        nlohmann::json r = nlohmann::json::parse(line, nullptr, false);
        if (!r.is_object()) r = {{"outcome", "error"}};
        r["mode"] = j.mode;
        r["stage"] = j.stage + 1;
        r["character"] = kCharacters[j.player & 3];
        table.push_back(r);
        // Error rows carry no figures, and the get calls below would throw on them.
        if (!r.contains("survived")) {
            std::printf("%-8s %-6d %-11s error\n", j.mode.c_str(), j.stage + 1, kCharacters[j.player & 3]);
            continue;
        }
        std::printf("%-8s %-6d %-11s %-8s %7.0fs %6d %7d %5d %-15s %8.0fs %8.0f\n", j.mode.c_str(), j.stage + 1,
                    kCharacters[j.player & 3], r["outcome"].get<std::string>().c_str(), r["survived"].get<double>(),
                    r["kills"].get<int>(), r["killsAt60"].get<int>(), r["level"].get<int>(), lostText(r).c_str(),
                    r["longestUntouched"].get<double>(), r["bossHealth"].get<double>());
    }
    std::filesystem::remove_all(tmp);
    if (!jsonOut.empty()) std::ofstream(jsonOut) << table.dump(1) << "\n";
    return 0;
}
