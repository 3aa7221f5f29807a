// Every player action that changes saved values, in a real game process that
// dies at each step of its writes (SIGKILL from a fault hook: half a file
// written, a file flushed, the old one moved to the backup, the new one in
// place): what the next start loads is the state before the action or after
// it, never one between, and never a damaged file.
//
// The child is this test binary started again on GameKillChild.Act, which
// plays the action named by MIRELIGHT_KILL_CHILD in the real scenes.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "Core/AchiveManager.h"
#include "Core/GameManager.h"
#include "Core/RunRecord.h"
#include "Core/RunSaver.h"
#include "Core/SaveKeys.h"
#include "Core/Wallet.h"
#include "Events/EventVeiwerScript.h"
#include "Game.h"
#include "Hub/BuyItemScript.h"
#include "Hub/LevelUpShopWindowScript.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/JsonFile.h"
#include "engine/storage/SaveStore.h"
#include "engine/storage/SettingsStore.h"
#include "engine/storage/StoreWriter.h"
#include "engine/ui/UIButton.h"
#include "support/GameRun.h"

extern char** environ;

using namespace Quillbrook::Mirelight;
using engine::JsonFile;
using json = nlohmann::json;
namespace fs = std::filesystem;

namespace {

// ---------------------------------------------------------------- the child

std::atomic<int> g_steps{0};
std::atomic<int> g_saveWrites{0};
std::atomic<int> g_settingsWrites{0};

bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Counts the steps of every write from now on and kills the process at step
// killAt (0: never). The hook runs on the writing thread: the process dies
// there, as it would from outside.
void installHook(int killAt) {
    g_steps = 0;
    g_saveWrites = 0;
    g_settingsWrites = 0;
    JsonFile::setFaultHook([killAt](const std::string& path, JsonFile::WriteStep step) {
        if (step == JsonFile::WriteStep::Begin) {
            if (endsWith(path, "/save.json")) ++g_saveWrites;
            if (endsWith(path, "/settings.json")) ++g_settingsWrites;
        }
        if (++g_steps == killAt) ::raise(SIGKILL);
    });
}

void report() {
    std::printf("STEPS %d SAVE %d SETTINGS %d\n", g_steps.load(), g_saveWrites.load(), g_settingsWrites.load());
    std::fflush(stdout);
}

template <class T>
T* find() {
    return engine::SceneManager::findComponent<T>(true);
}

void act(const std::string& action, const std::string& dir, int killAt) {
    engine::LaunchOptions o;
    o.dataDir = dir;
    if (action == "fold") {
        // The start itself is the action: it adds the coins a run left.
        installHook(killAt);
        testing_support::GameRun run("Boot", o);
        engine::StoreWriter::flush();
        report();
        std::_Exit(0);
    }
    const char* scene = action == "buy" || action == "refund" || action == "shopLoop" ? "Home"
                        : action == "unlock" || action == "unlockLoop"                ? "EventViewerUI"
                                                                                      : "Stage1";
    testing_support::GameRun run(scene, o);
    run.frames(2);
    GameManager* gm = GameManager::instance;
    if (std::string(scene) == "Stage1" && gm) {
        testing_support::quietStage(*gm);
        run.frames(30);
        gm->AddMoney(500);  // the run's coins so far
    }
    engine::StoreWriter::flush();
    installHook(killAt);
    if (action == "buy") {
        auto* window = find<LevelUpShopWindowScript>();
        window->Show();
        window->m_list[0]->m_buyButton->click();
    } else if (action == "refund") {
        auto* window = find<LevelUpShopWindowScript>();
        window->Show();
        window->m_resetButton->click();
    } else if (action == "unlock") {
        auto* gallery = find<EventVeiwerScript>();
        for (const auto& e : gallery->Entries())
            if (!e.open) {
                e.button->click();  // the locked entry shows its offer
                gallery->m_unlockButton->click();
                break;
            }
    } else if (action == "runEnd") {
        gm->GameVictroy();
        run.frames(45);  // the result panel comes 0.5 s later
    } else if (action == "achievement") {
        gm->kill = 20;
        run.frames(1);
    } else if (action == "leave") {
        engine::Application::setFocused(false);  // the window or the app goes to the background
    } else if (action == "shopLoop" || action == "unlockLoop") {
        // The parent kills from outside, a moment after this line.
        std::printf("LOOP\n");
        std::fflush(stdout);
        if (action == "shopLoop") {
            // A level bought and refunded, again and again, a frame apart.
            auto* window = find<LevelUpShopWindowScript>();
            window->Show();
            for (int i = 0; i < 200; ++i) {
                window->m_list[0]->m_buyButton->click();
                run.frames(1);
                window->m_resetButton->click();
                run.frames(1);
            }
        } else {
            auto* gallery = find<EventVeiwerScript>();
            for (const auto& e : gallery->Entries()) {
                if (e.open) continue;
                e.button->click();
                gallery->m_unlockButton->click();
                run.frames(1);
                engine::StoreWriter::flush();  // each unlock on the disk before the next: a finger's pace
            }
        }
    }
    engine::StoreWriter::flush();
    report();
    // Gone right after the action, as if killed then: leaving the scene
    // would save again, and the state after the action is what is compared.
    std::_Exit(0);
}

// ---------------------------------------------------------------- the parent

struct ChildRun {
    bool killed = false;
    int exitCode = -1;
    int steps = 0, saveWrites = 0, settingsWrites = 0;
};

std::string readAll(const fs::path& p) {
    std::ifstream in(p);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Starts the child; killAfterMs >= 0 kills it from outside after that long
// instead (the timed matrix), counted from its LOOP line when afterLoop.
ChildRun runChild(const std::string& action, const std::string& dir, int killAt, int killAfterMs = -1,
                  bool afterLoop = false) {
    const std::string self = fs::read_symlink("/proc/self/exe").string();
    const std::string out = dir + "/../child-out.txt";
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    env.push_back("MIRELIGHT_KILL_CHILD=" + action);
    env.push_back("MIRELIGHT_KILL_DIR=" + dir);
    env.push_back("MIRELIGHT_KILL_AT=" + std::to_string(killAt));
    env.push_back("SDL_VIDEODRIVER=offscreen");
    env.push_back("SDL_AUDIODRIVER=dummy");
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string filter = "--gtest_filter=GameKillChild.Act";
    char* argv[] = {const_cast<char*>(self.c_str()), filter.data(), nullptr};
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    ChildRun r;
    const int rc = posix_spawn(&pid, self.c_str(), &fa, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&fa);
    if (rc != 0) return r;
    if (afterLoop) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (readAll(out).find("LOOP") == std::string::npos && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    if (killAfterMs >= 0) {
        std::this_thread::sleep_for(std::chrono::microseconds(killAfterMs * 1000));
        ::kill(pid, SIGKILL);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    r.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::istringstream said(readAll(out));
    for (std::string word; said >> word;) {
        if (word == "STEPS") said >> r.steps;
        if (word == "SAVE") said >> r.saveWrites;
        if (word == "SETTINGS") said >> r.settingsWrites;
    }
    return r;
}

// Everything a next start would load from the folder (the main files, or
// their backups), with what differs from run to run left out.
json loadState(const std::string& dir, std::string* damage) {
    engine::Log::clear();
    json state;
    for (const char* name : {"save.json", "settings.json"}) {
        auto j = JsonFile::readRecovering(dir + "/" + name, [](const json& v) { return v.is_object(); });
        json v = j ? *j : json::object();
        if (v.contains("sections") && v["sections"].contains("run")) v["sections"]["run"].erase("id");
        state[name] = v;
    }
    for (const auto& l : engine::Log::errors()) *damage += l + "; ";
    return state;
}

// A folder holding the state before an action.
struct Setup {
    std::function<void(const std::string& dir)> prepare;
};

void save(const std::string& dir, const std::function<void(engine::SaveStore&)>& fill) {
    engine::SaveStore s(dir + "/save.json");
    fill(s);
    s.flush();
}
void settings(const std::string& dir, std::map<std::string, int> values) {
    engine::SettingsStore s(dir + "/settings.json");
    for (auto& [k, v] : values) s.setInt(k, v);
    s.flush();
}

// A run record as a run that was left would leave it: 500 coins, 120 banked.
json leftRun() {
    return {{"format", "mirelight-run"},
            {"version", 1},
            {"id", "0123456789abcdef"},
            {"stage", 0},
            {"chara", 0},
            {"coins", 500},
            {"banked", 120},
            {"clock", 12.5},
            {"safePoint", nullptr}};
}

const std::map<std::string, Setup>& setups() {
    static const std::map<std::string, Setup> s = {
        {"buy", {[](const std::string& d) { save(d, [](auto& s) { s.save(SaveKeys::Money, 1000); }); }}},
        {"refund", {[](const std::string& d) {
             save(d, [](auto& s) {
                 s.save(SaveKeys::Money, 40);
                 for (int item : {3, 9, 11, 12, 13, 14}) s.save(SaveKeys::Bought(item), 2);
             });
         }}},
        {"unlock", {[](const std::string& d) { save(d, [](auto& s) { s.save(SaveKeys::Money, 1000); }); }}},
        {"shopLoop", {[](const std::string& d) { save(d, [](auto& s) { s.save(SaveKeys::Money, 100000); }); }}},
        {"unlockLoop", {[](const std::string& d) { save(d, [](auto& s) { s.save(SaveKeys::Money, 100000); }); }}},
        {"runEnd", {[](const std::string& d) { save(d, [](auto& s) { s.save(SaveKeys::Money, 70); }); }}},
        {"achievement", {[](const std::string& d) {
             save(d, [](auto& s) { s.save(SaveKeys::Money, 70); });
             settings(d, {{SaveKeys::MyData, 1}, {SaveKeys::UnlockPotato, 0}, {SaveKeys::UnlockBean, 0}});
         }}},
        {"leave", {[](const std::string& d) { save(d, [](auto& s) { s.save(SaveKeys::Money, 70); }); }}},
        {"fold", {[](const std::string& d) {
             save(d, [](auto& s) {
                 s.save(SaveKeys::Money, 70);
                 s.setSection(RunRecord::kSection, leftRun());
             });
             settings(d, {{SaveKeys::MyData, 1}, {SaveKeys::UnlockPotato, 0}, {SaveKeys::UnlockBean, 0}});
         }}},
    };
    return s;
}

class Scratch {
public:
    Scratch() { fs::create_directories(root_.path() / "data"); }
    std::string fresh(const std::string& action) {
        const fs::path d = root_.path() / "data";
        fs::remove_all(d);
        fs::create_directories(d);
        setups().at(action).prepare(d.string());
        return d.string();
    }

private:
    testing_support::TempDir root_;
};

}  // namespace

TEST(GameKillChild, Act) {
    const char* action = std::getenv("MIRELIGHT_KILL_CHILD");
    if (!action) GTEST_SKIP() << "the kill matrix's child: GameKillMatrix starts it in a process of its own";
    act(action, std::getenv("MIRELIGHT_KILL_DIR"), std::atoi(std::getenv("MIRELIGHT_KILL_AT")));
}

class GameKillMatrix : public ::testing::TestWithParam<const char*> {};

TEST_P(GameKillMatrix, AKillAtAnyStepOfTheActionLeavesTheStateBeforeOrAfter) {
    const std::string action = GetParam();
    engine::Log::setEcho(false);
    Scratch scratch;
    std::string damage;

    // Killed at its first step the action has done nothing: the state before.
    std::string dir = scratch.fresh(action);
    ChildRun first = runChild(action, dir, 1);
    ASSERT_TRUE(first.killed) << action << ": the action wrote nothing";
    const json before = loadState(dir, &damage);

    dir = scratch.fresh(action);
    ChildRun whole = runChild(action, dir, 0);
    ASSERT_EQ(whole.exitCode, 0) << action;
    const json after = loadState(dir, &damage);
    ASSERT_NE(before, after) << action << ": the action changed nothing";
    EXPECT_EQ(whole.saveWrites + whole.settingsWrites, 1) << action << ": one write for the whole action";

    int sawBefore = 0, sawAfter = 0;
    for (int k = 1; k <= whole.steps; ++k) {
        dir = scratch.fresh(action);
        ChildRun r = runChild(action, dir, k);
        EXPECT_TRUE(r.killed) << action << " step " << k;
        const json state = loadState(dir, &damage);
        const bool isBefore = state == before, isAfter = state == after;
        EXPECT_TRUE(isBefore || isAfter) << action << " killed at step " << k << " left:\n"
                                         << state.dump(1) << "\nbefore:\n"
                                         << before.dump(1) << "\nafter:\n"
                                         << after.dump(1);
        sawBefore += isBefore;
        sawAfter += isAfter;
    }
    EXPECT_GT(sawBefore, 0);
    EXPECT_GT(sawAfter, 0) << "once the new file is in place, the action is done";
    EXPECT_EQ(damage, "") << "a kill never damages a file";
    engine::Log::setEcho(true);
}

INSTANTIATE_TEST_SUITE_P(EveryAction, GameKillMatrix,
                         ::testing::Values("buy", "refund", "unlock", "runEnd", "achievement", "leave", "fold"));

// What must never be lost or doubled, whatever instant the game stopped at:
// the coins the player owns (the balance, plus a left run's coins not yet
// banked), the levels bought, the scenes unlocked, the stage cleared and the
// achievement.
json essentials(const json& state) {
    const json& save = state["save.json"];
    json values = save.value("values", json::object());
    int owned = values.contains("money") ? values["money"]["v"].get<int>() : 0;
    int bought = 0, unlocked = 0;
    for (auto it = values.begin(); it != values.end(); ++it) {
        if (it.key().rfind("b_", 0) == 0) bought += it.value()["v"].get<int>();
        if (std::count(it.key().begin(), it.key().end(), '_') == 2) ++unlocked;  // event ids: s_c_v
    }
    bool run = false;
    if (save.contains("sections") && save["sections"].contains("run")) {
        const json& r = save["sections"]["run"];
        owned += std::max(0, r["coins"].get<int>() - r["banked"].get<int>());
        run = true;
    }
    const json& settings = state["settings.json"].value("values", json::object());
    return {{"owned", owned},
            {"bought", bought},
            {"unlocked", unlocked},
            {"cleared", values.contains(SaveKeys::Cleared(0))},
            {"runLeft", run && values.contains(SaveKeys::Cleared(0))},
            {"potato", settings.value(SaveKeys::UnlockPotato, 0)}};
}

// The same actions killed from outside at random instants (hundreds of
// kills with MIRELIGHT_KILL_MATRIX=N kills per action; a handful otherwise).
TEST_P(GameKillMatrix, KillsAtRandomInstantsLoseNothing) {
    const std::string action = GetParam();
    const char* n = std::getenv("MIRELIGHT_KILL_MATRIX");
    const int kills = n ? std::atoi(n) : 3;
    engine::Log::setEcho(false);
    Scratch scratch;
    std::string damage;
    std::string dir = scratch.fresh(action);
    const json prepared = essentials(loadState(dir, &damage));
    const auto t0 = std::chrono::steady_clock::now();
    ASSERT_EQ(runChild(action, dir, 0).exitCode, 0);
    const int wholeMs = static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - t0).count());
    const json after = essentials(loadState(dir, &damage));
    // The start's adding of a left run's coins changes none of them: it only moves them.
    if (action != "fold") {
        ASSERT_NE(prepared, after) << action;
    }

    std::mt19937 rng(12345);
    int sawBefore = 0, sawAfter = 0;
    for (int i = 0; i < kills; ++i) {
        dir = scratch.fresh(action);
        // Anywhere in the second half of the child's life, where the action is, or just past it.
        const int at = static_cast<int>(wholeMs * (0.5 + 0.6 * std::uniform_real_distribution<>(0, 1)(rng)));
        runChild(action, dir, 0, at);
        const json state = essentials(loadState(dir, &damage));
        if (state == after) {
            ++sawAfter;
        } else if (state == prepared) {
            ++sawBefore;
        } else {
            ADD_FAILURE() << action << " killed at " << at << " ms left " << state << " (before " << prepared
                          << ", after " << after << ")";
        }
    }
    std::printf("kill matrix %s: %d kills at random instants, %d before the action, %d after, nothing lost\n",
                action.c_str(), kills, sawBefore, sawAfter);
    EXPECT_EQ(damage, "");
    engine::Log::setEcho(true);
}

// Actions repeated as fast as a finger could, killed at random instants: most
// kills land while a write is on its way. What the player owns never changes:
// the coins plus what the levels bought would refund (one level of the first
// upgrade, its price as the no-kill run paid it), or the coins plus 300 a
// scene unlocked.
class GameKillLoop : public ::testing::TestWithParam<const char*> {};

TEST_P(GameKillLoop, KillsDuringRepeatedActionsLoseNothing) {
    const std::string action = GetParam();
    const char* n = std::getenv("MIRELIGHT_KILL_MATRIX");
    const int kills = n ? std::atoi(n) : 5;
    engine::Log::setEcho(false);
    Scratch scratch;
    std::string damage;
    // The price of one level: a buy alone, not killed.
    std::string dir = scratch.fresh("buy");
    ASSERT_EQ(runChild("buy", dir, 0).exitCode, 0);
    const json bought = loadState(dir, &damage)["save.json"]["values"];
    const int price = 1000 - bought["money"]["v"].get<int>();
    ASSERT_GT(price, 0);

    // How long the repeated actions take, not killed: the kills fall in there.
    dir = scratch.fresh(action);
    const auto t0 = std::chrono::steady_clock::now();
    ASSERT_EQ(runChild(action, dir, 0, -1, false).exitCode, 0);
    const int wholeMs = static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - t0).count());

    std::mt19937 rng(777);
    std::map<std::string, int> seen;
    for (int i = 0; i < kills; ++i) {
        dir = scratch.fresh(action);
        const int at = static_cast<int>(std::uniform_int_distribution<>(0, std::max(wholeMs / 3, 20))(rng));
        runChild(action, dir, 0, at, true);
        const json values = loadState(dir, &damage)["save.json"].value("values", json::object());
        const int money = values.contains("money") ? values["money"]["v"].get<int>() : -1;
        int owned = money, unlocked = 0;
        for (auto it = values.begin(); it != values.end(); ++it) {
            if (it.key() == SaveKeys::Bought(3)) owned += it.value()["v"].get<int>() == 1 ? price : 0;
            if (std::count(it.key().begin(), it.key().end(), '_') == 2) ++unlocked;
        }
        if (action == "unlockLoop") owned += 300 * unlocked;
        EXPECT_EQ(owned, 100000) << action << " killed at " << at << " ms: " << values.dump();
        const int levels = values.contains(SaveKeys::Bought(3)) ? values[SaveKeys::Bought(3)]["v"].get<int>() : 0;
        seen[action == "shopLoop" ? "level " + std::to_string(levels) : std::to_string(unlocked) + " unlocked"]++;
    }
    std::string states;
    for (auto& [k, v] : seen) states += " " + std::to_string(v) + "x " + k + ";";
    std::printf("kill matrix %s: %d kills while the action repeats, nothing lost; states seen:%s\n", action.c_str(),
                kills, states.c_str());
    EXPECT_EQ(damage, "");
    engine::Log::setEcho(true);
}

INSTANTIATE_TEST_SUITE_P(Repeated, GameKillLoop, ::testing::Values("shopLoop", "unlockLoop"));
