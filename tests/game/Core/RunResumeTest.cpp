// A run that ended without its result panel is offered at the next start and
// goes on from its last safe point: the same kills, level, items, clock and
// enemies as the uninterrupted run had at that frame. Its coins are kept once
// whether it is continued or not; a damaged or foreign safe point is refused
// with one line and the game starts as usual.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "Core/GameManager.h"
#include "Core/RunRecord.h"
#include "Core/RunResume.h"
#include "Core/RunSaver.h"
#include "Core/RunSnapshot.h"
#include "Core/SaveKeys.h"
#include "Core/Wallet.h"
#include "Flow/TitleScript.h"
#include "Hub/ResumeOfferScript.h"
#include "Hub/StageMoveScript.h"
#include "Input/InputEx.h"
#include "Run/Player.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/CircleCollider.h"
#include "engine/storage/SaveStore.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIButton.h"
#include "support/GameRun.h"
#include "support/ScreenRules.h"

extern char** environ;

using namespace Quillbrook::Mirelight;
using json = nlohmann::json;
using testing_support::GameRun;
using testing_support::TempDir;
namespace fs = std::filesystem;

namespace {
const std::string kScript = std::string(MIRELIGHT_SOURCE_DIR) + "/tests/game/scripts/stage0_win.txt";

// The recorded winning run of stage 0: level-ups, chest boxes, the middle
// boss and the boss, the same from its first frame on every time.
std::vector<std::string> runArgs(const std::string& dataDir, long frames) {
    return {MIRELIGHT_BINARY,  "--headless",
            "--scene",         "Stage1",
            "--stage",         "0",
            "--player",        "0",
            "--frames",        std::to_string(frames),
            "--max-game-time", "90",
            "--input",         kScript,
            "--data-dir",      dataDir};
}

// Plays the run in a process of its own and kills it after `ms`; true when
// it was still running then.
bool playAndKill(const std::string& dataDir, int ms) {
    std::vector<std::string> args = runArgs(dataDir, 100000);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &fa, nullptr, argv.data(), environ) != 0) return false;
    posix_spawn_file_actions_destroy(&fa);
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFSIGNALED(status);
}

// The report of the same run played without a break up to frame `frames`.
json uninterrupted(long frames) {
    TempDir dir;
    std::string cmd;
    for (const auto& a : runArgs(dir.str() + "/data", frames)) cmd += a + " ";
    cmd += "--report " + dir.str() + "/report.json > /dev/null 2>&1";
    EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
    std::ifstream in(dir.str() + "/report.json");
    return json::parse(in, nullptr, false);
}

json savedRun(const std::string& dataDir) {
    engine::SaveStore s(dataDir + "/save.json");
    const json* r = s.section(RunRecord::kSection);
    return r ? *r : json();
}

int savedMoney(const std::string& dataDir) {
    return engine::SaveStore(dataDir + "/save.json").load(SaveKeys::Money, -1);
}

engine::LaunchOptions on(const std::string& dataDir) {
    engine::LaunchOptions o;
    o.dataDir = dataDir;
    return o;
}

// A data folder in `dir` whose save holds a run left after 20 frames.
std::string aRunLeftIn(const TempDir& dir) {
    const std::string data = dir.str() + "/data";
    GameRun run("Stage1", on(data));
    testing_support::quietStage(run.gm());
    run.frames(20);
    return data;
}
}  // namespace

TEST(GameRunResume, AKilledRunGoesOnFromItsSafePointAsTheUninterruptedRunWasThere) {
    std::random_device rd;
    for (int trial = 0; trial < 3; ++trial) {
        TempDir dir;
        const std::string data = dir.str() + "/data";
        // Headless, the whole run takes well under a second: somewhere in it.
        // Killed before its first frame or after its end there is no run to
        // offer; then again, sooner or later.
        // Too early leaves nothing, too late a cleared stage: halved towards the run.
        int ms = 60 + static_cast<int>(rd() % 400), early = 0, late = 0;
        for (int tries = 0; tries < 16; ++tries) {
            fs::remove_all(data);
            // On a loaded machine the doubling can step past the whole run:
            // ended before the kill, it was too late.
            const bool killed = playAndKill(data, ms);
            if (killed && savedRun(data).is_object()) break;
            if (!killed || engine::SaveStore(data + "/save.json").exists(SaveKeys::Cleared(0))) late = ms;
            else early = ms;
            ms = late ? (early + late) / 2 : ms * 2;
        }
        SCOPED_TRACE("killed after " + std::to_string(ms) + " ms");
        const json record = savedRun(data);
        ASSERT_TRUE(record.is_object()) << "the killed run is in the save";
        const json& safePoint = record["safePoint"];
        ASSERT_TRUE(safePoint.is_object());
        const float safeClock = safePoint["clock"].get<float>();
        EXPECT_LE(record["clock"].get<float>() - safeClock, 10.0f) << "the safe point is at most 10 s old";

        // The same run, not interrupted, at the frame of the safe point.
        const json there = uninterrupted(safePoint["frame"].get<long>() + 1)["run"];
        ASSERT_TRUE(there.is_object());

        GameRun title("Title", on(data));
        ASSERT_TRUE(RunRecord::OfferedRun().offered);
        EXPECT_EQ(RunRecord::OfferedRun().clock, safeClock);
        RunResume::Continue();
        for (int i = 0; i < 10 && !(GameManager::instance && GameManager::instance->isResumedRun); ++i) title.frames(1);
        ASSERT_NE(GameManager::instance, nullptr);
        ASSERT_TRUE(GameManager::instance->isResumedRun);
        const json resumed = RunRecord::ReportState()["restored"];
        std::printf("killed after %d ms: safe point at %.2f s (frame %ld): %d kills, level %d, %d enemies, %d gems\n",
                    ms, safeClock, safePoint["frame"].get<long>(), there["kill"].get<int>(), there["level"].get<int>(),
                    there["enemiesAlive"].get<int>(), there["gems"].get<int>());
        for (const char* field : {"gameTime", "kill", "level", "exp", "health", "items", "enemiesAlive", "gems",
                                  "StageId", "playerId", "isBossMode"})
            EXPECT_EQ(resumed[field], there[field]) << field;
        EXPECT_FALSE(GameSettings::isTitleMode);
        EXPECT_FALSE(RunRecord::OfferedRun().offered) << "taken";

        // It plays on, as the same run: the clock moves, the save keeps it
        // (nobody steers it now: it must not end by the crowd meanwhile).
        GameManager::instance->player->isInvinsible = true;
        title.frames(400);
        EXPECT_GT(GameManager::instance->gameTime, safeClock);
        EXPECT_TRUE(RunRecord::IsRecording());
        EXPECT_EQ(RunRecord::RunId(), record["id"].get<std::string>());
    }
}

TEST(GameRunResume, TheCoinsOfARunLeftAnyWayAreKeptOnceWhetherItContinuesOrNot) {
    TempDir dir;
    const std::string data = dir.str() + "/data";
    fs::create_directories(data);
    engine::SaveStore(data + "/save.json").save(SaveKeys::Money, 50);
    {
        GameRun run("Stage1", on(data));
        testing_support::quietStage(run.gm());
        run.frames(10);
        run.gm().AddMoney(300);  // the coin pouch
        run.frames(2);
        engine::Application::setFocused(false);  // the app goes to the background: saved now
        engine::SaveStore::global().flush();
        EXPECT_EQ(engine::SaveStore::global().load(SaveKeys::Money, -1), 50) << "the balance waits for the run";
    }
    // (The run above did leave its scene: its coins were banked on the way
    // out, with the record in the same write. A kill is the matrix's part.)
    EXPECT_EQ(savedMoney(data), 350);

    for (int start = 0; start < 3; ++start) {
        GameRun title("Title", on(data));
        EXPECT_EQ(Wallet::Money, 350) << "start " << start << ": added once, never again";
        EXPECT_TRUE(RunRecord::OfferedRun().offered) << RunRecord::Refusal() << savedRun(data).dump().substr(0, 300);
    }
    {
        GameRun title("Title", on(data));
        RunResume::Continue();
        title.frames(5);
        ASSERT_TRUE(GameManager::instance && GameManager::instance->isResumedRun);
        EXPECT_EQ(Wallet::Money, 350) << "the pouch's coins of the safe point are not paid again";
        GameManager::instance->AddMoney(20);
        EXPECT_EQ(Wallet::Money, 370) << "new coins count";
    }
    EXPECT_EQ(savedMoney(data), 370);
}

TEST(GameRunResume, APageLeftMidRunKeepsItsCoinsThroughAKill) {
    TempDir dir;
    const std::string data = dir.str() + "/data";
    // The pouch at the start, the app sent to the background at frame 60,
    // then killed: the coins of the run must be there at the next start.
    const std::string script = dir.str() + "/leave.txt";
    std::ofstream(script) << "60 app background\n";
    std::vector<std::string> args = {
        MIRELIGHT_BINARY, "--headless", "--scene", "Stage1", "--give",     "21", "--invincible",
        "--frames",       "100000",     "--input", script,   "--data-dir", data};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, argv[0], &fa, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&fa);
    // Until the run's coins are in the save, then the kill.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        std::ifstream in(data + "/save.json");
        json j = json::parse(in, nullptr, false);
        if (j.is_object() && j.contains("sections") && j["sections"]["run"]["coins"] >= 300) break;
    }
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(savedMoney(data), -1) << "the balance itself was never written: the kill came first";

    GameRun title("Title", on(data));
    EXPECT_GE(Wallet::Money, 300) << "the next start added the run's coins";
    EXPECT_LT(Wallet::Money, 330);
    const int first = Wallet::Money;
    title.frames(2);
    engine::SaveStore::global().flush();
    EXPECT_EQ(savedMoney(data), first) << "and saved them with the run marked banked";
}

// One line, the run dropped, its coins kept when its record can say how
// many; the game goes on as if no run had been left.
TEST(GameRunResume, ADamagedOrForeignSafePointIsRefusedWithOneLine) {
    struct Case {
        const char* name;
        std::function<void(json&)> spoil;
        const char* line;
        int money;  // what the start leaves: 50 saved, 300 of the run not banked
    };
    const Case cases[] = {
        {"another version", [](json& r) { r["safePoint"]["content"] = "0000000000000000"; },
         "made by another version of the game", 350},
        {"not a safe point", [](json& r) { r["safePoint"]["format"] = "something else"; },
         "not a safe point of this game", 350},
        {"a row cut short",
         [](json& r) {
             r["safePoint"]["enemies"].push_back({1, 2, 3});
         },
         "damaged", 350},
        {"an unknown enemy",
         [](json& r) {
             r["safePoint"]["enemies"].push_back(json::array({9999, 0, 0, 0, 5, 0, 0, 0, 0, 0, 0, 0, 0, 1}));
         },
         "damaged", 350},
        {"a level past the item", [](json& r) { r["safePoint"]["items"][1]["level"] = 99; }, "damaged", 350},
        {"a generator in pieces", [](json& r) { r["safePoint"]["random"] = "12 34"; }, "damaged", 350},
        {"another stage", [](json& r) { r["stage"] = 2; }, "another stage", 350},
        {"a record in pieces", [](json& r) { r["coins"] = "lots"; }, "record is damaged", 50},
        {"not a record",
         [](json& r) {
             r = json::array({1, 2});
         },
         "record is damaged", 50},
    };
    // A good record to spoil: a short run left in the middle, its coins unbanked.
    TempDir good;
    const std::string goodData = good.str() + "/data";
    {
        fs::create_directories(goodData);
        engine::SaveStore(goodData + "/save.json").save(SaveKeys::Money, 50);
        GameRun run("Stage1", on(goodData));
        testing_support::quietStage(run.gm());
        run.gm().AddMoney(300);
        run.frames(10);
        RunSaver* saver = RunSaver::instance;
        ASSERT_NE(saver, nullptr);
        saver->SaveNow();
        engine::SaveStore::global().flush();
    }
    json record = savedRun(goodData);
    record["banked"] = 0;  // as if killed before the way out banked them
    ASSERT_TRUE(record["safePoint"].is_object());

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string data = dir.str() + "/data";
        fs::create_directories(data);
        json spoilt = record;
        c.spoil(spoilt);
        {
            engine::SaveStore s(data + "/save.json");
            s.save(SaveKeys::Money, 50);
            s.setSection(RunRecord::kSection, spoilt);
            s.flush();
        }
        engine::Log::clear();
        GameRun title("Title", on(data));
        std::vector<std::string> lines;
        for (const auto& l : engine::Log::errors())
            if (l.find("Saved run not resumed") != std::string::npos) lines.push_back(l);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find(c.line), std::string::npos) << lines[0];
        EXPECT_FALSE(RunRecord::OfferedRun().offered);
        EXPECT_EQ(Wallet::Money, c.money);
        auto* menu = engine::SceneManager::findComponent<TitleScript>(true);
        ASSERT_NE(menu, nullptr);
        EXPECT_FALSE(menu->m_continueButton->object()->activeSelf());
        title.frames(30);
        EXPECT_NE(GameManager::instance, nullptr) << "the title's own run plays as ever";
        engine::SaveStore::global().flush();
        EXPECT_TRUE(savedRun(data).is_null()) << "the refused run is gone from the save";
    }
}

TEST(GameRunResume, TheTitleAndTheCampOfferTheRunAndTheCampEndsItOnASecondTap) {
    TempDir dir;
    const std::string data = aRunLeftIn(dir);
    {
        GameRun title("Title", on(data));
        auto* menu = engine::SceneManager::findComponent<TitleScript>(true);
        ASSERT_TRUE(menu->m_continueButton->object()->activeSelf());
        EXPECT_EQ(menu->m_buttons.front(), menu->m_continueButton) << "first in the menu";
        EXPECT_EQ(menu->reportState()["selected"], "ContinueButton");
    }
    GameRun camp("Home", on(data));
    camp.frames(2);
    auto* offer = engine::SceneManager::findComponent<ResumeOfferScript>(true);
    ASSERT_NE(offer, nullptr);
    EXPECT_TRUE(offer->IsShown());
    EXPECT_EQ(offer->reportState()["caption"], GameSettings::laungage == 1 ? "Stage 1, 0:00" : "ステージ1・0:00");

    // A gate confirmed meanwhile would start a run over the offered one: it
    // stays shut and the offer says what to do first.
    auto* gate = engine::SceneManager::findObject("Gate0")->getComponent<StageMoveScript>();
    auto& body = *camp.gm().player->object()->getComponent<engine::CircleCollider>();
    static_cast<engine::Behaviour*>(gate)->onTriggerEnter(body);
    InputEx::SetEnter();
    camp.frames(3);
    EXPECT_TRUE(engine::SceneManager::isLoaded("Home"));
    EXPECT_EQ(gate->missCount, 1);
    EXPECT_TRUE(offer->reportState()["askingFirst"]);
    EXPECT_EQ(offer->reportState()["caption"],
              GameSettings::laungage == 1 ? "Continue this run or end it first" : "このランを続けるか終えてください");

    offer->m_endButton->click();
    camp.frames(1);
    EXPECT_TRUE(offer->IsShown()) << "the first tap only asks";
    EXPECT_TRUE(offer->reportState()["confirming"]);
    camp.frames(60 * 4);
    EXPECT_FALSE(offer->reportState()["confirming"]) << "the question goes by itself";
    offer->m_endButton->click();
    offer->m_endButton->click();
    camp.frames(1);
    EXPECT_FALSE(offer->IsShown());
    EXPECT_FALSE(RunRecord::OfferedRun().offered);
    engine::SaveStore::global().flush();
    EXPECT_TRUE(savedRun(data).is_null()) << "ended as a lost run";
    InputEx::SetEnter();
    camp.frames(3);
    EXPECT_FALSE(engine::SceneManager::isLoaded("Home")) << "the gate opens once the run is ended";
}

TEST(GameRunResume, TheCampsOfferFitsAPhoneEitherWayUpAndLeavesItsMenuButtonFree) {
    TempDir dir;
    const std::string data = aRunLeftIn(dir);
    const engine::Vec2i phones[] = {{2401, 1081}, {1081, 2401}};
    for (engine::Vec2i pixels : phones)
        for (const char* lang : {"jp", "en"}) {
            engine::LaunchOptions o = on(data);
            o.window = pixels;
            o.gameFlags = {{"--density", "2.625"}, {"--lang", lang}};
            GameRun camp("Home", o);
            camp.frames(30);
            auto* offer = engine::SceneManager::findComponent<ResumeOfferScript>(true);
            ASSERT_TRUE(offer && offer->IsShown());
            const std::string where = std::to_string(pixels.x) + "x" + std::to_string(pixels.y) + " " + lang;
            auto issues = testing_support::screenIssues(true);
            EXPECT_TRUE(issues.empty()) << where << testing_support::joinIssues(issues);
            const engine::RectF bar = offer->m_bar->getComponent<engine::RectTransform>()->screenRect();
            const engine::RectF menu =
                camp.gm().m_hambergerButton->object()->getComponent<engine::RectTransform>()->screenRect();
            const bool apart = bar.x >= menu.x + menu.w || menu.x >= bar.x + bar.w || bar.y >= menu.y + menu.h ||
                               menu.y >= bar.y + bar.h;
            EXPECT_TRUE(apart) << where << ": the offer lies over the menu button";
        }
}
