/*
 * Starts the built game as a separate process and judges it from outside, by its exit code, the
 * files it leaves and what it prints to stderr. Where the code is enough, tests use run(); where
 * the words matter, they call the shell themselves and send stderr to a file. Exit code 2 stands
 * for a refused start and 0 for a good run. Each test works in a temporary folder of its own, so
 * no run sees the files of another test.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "support/GameBinary.h"
#include "support/HeadlessEngine.h"

namespace {
// A missing file reads as an empty string, which then fails in the JSON parser or in a text
// search.
std::string readFile(const std::string& p) {
    std::ifstream f(p);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}
// The arguments pass through a shell, so a case may bring its own redirection, as the --help one
// does.
int run(const std::string& args) { return testing_support::runGameBinary(args + " 2>/dev/null"); }
}  // namespace

TEST(CoreHeadlessRun, ReportListsTheLoadAndIsReproducibleFromSeedAndScript) {
    testing_support::TempDir dir;
    std::string script = dir.str() + "/in.txt";
    // The temporary stream closes at the end of this statement, so the script is complete on disk
    // before the game starts.
    std::ofstream(script) << "10 key Right down\n70 key Right up\n80 axis Vertical 0.5\n";
    std::string common =
        "--headless --scene TestClock --frames 600 --seed 42 --input " + script + " --data-dir " + dir.str();
    ASSERT_EQ(run(common + " --report " + dir.str() + "/a.json"), 0);
    ASSERT_EQ(run(common + " --report " + dir.str() + "/b.json"), 0);
    // Wall-clock measurements are the one part that may differ between runs.
    auto withoutTimings = [](std::string text) {
        // Compares parsed values and not text, with the wall-clock part cut out.
        auto j = nlohmann::json::parse(text);
        j.erase("timings");
        return j;
    };
    std::string a = readFile(dir.str() + "/a.json"), b = readFile(dir.str() + "/b.json");
    EXPECT_EQ(withoutTimings(a), withoutTimings(b));
    auto j = nlohmann::json::parse(a);
    EXPECT_EQ(j["frames"], 600);
    bool loadedAtZero = false;
    for (auto& e : j["scenes"])
        if (e["event"] == "load" && e["scene"] == "TestClock" && e["frame"] == 0) loadedAtZero = true;
    EXPECT_TRUE(loadedAtZero);
    // Right goes down at frame 10 and up at frame 70, which is one second at 60 frames per second.
    // The tolerance is a little more than the 0.0167 s of a single frame.
    EXPECT_NEAR(j["probe"]["x"].get<double>(), 1.0, 0.02) << "Right held for 60 frames";
    EXPECT_GT(j["probe"]["y"].get<double>(), 0.0);
    // 600 frames of 1/60 s are 10 seconds, and 10 / 0.02 = 500.
    EXPECT_EQ(j["probe"]["fixedSteps"], 500);
    // Every frame but the first (the first scene's load) is in the frame figures.
    const auto& frame = j["timings"]["frame"];
    EXPECT_EQ(frame["frames"], 599);
    EXPECT_GE(frame["maxFrame"].get<int>(), 1);
    EXPECT_LE(frame["maxFrame"].get<int>(), 599);
    EXPECT_LE(frame["medianMs"].get<double>(), frame["p95Ms"].get<double>());
    EXPECT_LE(frame["p99Ms"].get<double>(), frame["maxMs"].get<double>());
    EXPECT_GT(frame["firstMs"].get<double>(), 0.0);
    // The slowest frame says where its time went, and every scene load how long its building took.
    double parts = 0;
    for (const char* part : {"scenes", "fixedSteps", "updates", "render", "destroy"}) {
        ASSERT_TRUE(frame["maxParts"][part].is_number()) << part;
        parts += frame["maxParts"][part].get<double>();
    }
    // The parts are measured inside the frame, so they may add up to less than the whole but not
    // to more. The small margin is for rounding in the sum.
    EXPECT_LE(parts, frame["maxMs"].get<double>() + 1e-6);
    const auto& builds = j["timings"]["sceneBuilds"];
    size_t loads = 0;
    for (auto& e : j["scenes"]) loads += e["event"] == "load";
    // Each load event needs exactly one build time. The assertion also guards the back() calls
    // below, as the loop above may have counted none.
    ASSERT_EQ(builds.size(), loads) << j["timings"].dump();
    EXPECT_EQ(builds.back()["scene"], "TestClock");
    EXPECT_GE(builds.back()["ms"].get<double>(), 0.0);
    EXPECT_GT(j["timings"]["startToFirstFrameMs"].get<double>(), 0.0);
}

TEST(CoreHeadlessRun, BadFlagsAndBadScriptsExitWithTwo) {
    testing_support::TempDir dir;
    const std::string d = dir.str();
    // The first line is valid, so the refusal has to come from reading on to the second.
    std::ofstream(d + "/bad.txt") << "0 key Right down\nnot a line\n";
    // Stands for a path that exists but is not a file, tried both as input and as report.
    std::filesystem::create_directory(d + "/folder");
    // Five frames are numbered 0 to 4. That is why a screenshot of frame 5 is refused below and
    // one of frame 4 is taken.
    const std::string base = "--headless --frames 5 --scene TestClock --data-dir " + d;
    // The input from /dev/zero never ends, so the game has to give up on it without looking for
    // its end. A bad output path must also be noticed: the run itself would have worked, yet the
    // code is 2.
    const struct {
        std::string args;
        int code;
    } cases[] = {
        {"--frames nope", 2},
        {base + " --input " + d + "/bad.txt", 2},
        {base + " --input " + d + "/folder", 2},
        {base + " --input /dev/zero", 2},
        {"--headless --frames 1 --data-dir " + d + " --scene NoSuchScene", 2},
        {base + " --headless=yes", 2},
        {base + " --give 999", 2},
        {base + " --give 1,31", 2},
        {base + " --report " + d + "/no/such/folder/r.json", 2},
        {base + " --report " + d + "/folder", 2},
        {base + " --screenshot " + d + "/no/such/folder/s.png", 2},
        {base + " --screenshot " + d + "/s.png --screenshot-frame 5", 2},
        {base + " --screenshot " + d + "/s.png --screenshot-frame 4 --report " + d + "/r.json", 0},
        {"--help >/dev/null", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(run(c.args), c.code) << c.args;
    EXPECT_TRUE(std::filesystem::is_regular_file(d + "/s.png")) << "the last frame can be taken";
    EXPECT_TRUE(std::filesystem::is_regular_file(d + "/r.json"));
    // Two cases name a path below this folder, and neither may create it on the way to refusing.
    EXPECT_FALSE(std::filesystem::exists(d + "/no")) << "checking a path makes nothing";
}

TEST(CoreHeadlessRun, NamedPipesAreRefusedAndOutOfRangeValuesTellTheRange) {
    testing_support::TempDir dir;
    const std::string d = dir.str();
    const std::string pipe = d + "/pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // The game's own log in the data folder is a pipe too: it goes to the terminal only.
    std::filesystem::create_directory(d + "/data");
    ASSERT_EQ(::mkfifo((d + "/data/mirelight.log").c_str(), 0600), 0);
    // The data folder is a level below the test's own folder, so the first pipe and err.txt stay
    // out of it.
    const std::string base = "--headless --frames 5 --scene TestClock --data-dir " + d + "/data";
    // A pipe given as an output is refused with 2, but a pipe in the log's place is only mentioned
    // and the run still ends with 0. The other rows check that the message tells which values are
    // accepted.
    const struct {
        std::string args;
        int code;
        std::string said;  // in the first line on stderr
    } cases[] = {
        {base + " --report " + pipe, 2, "--report: cannot write " + pipe + " (it is a named pipe"},
        {base + " --screenshot " + pipe, 2, "--screenshot: cannot write " + pipe + " (it is a named pipe"},
        {base, 0, "the log " + d + "/data/mirelight.log cannot be written (it is a named pipe"},
        {base + " --fps 100000000", 2, "bad value '100000000' for --fps (expected 0 to 1000"},
        {base + " --fps -5", 2, "bad value '-5' for --fps (expected 0 to 1000"},
        {base + " --player 4", 2, "bad value '4' for --player (expected 0 to 3)"},
        {base + " --window 10x10", 2, "(expected WIDTHxHEIGHT, each 64 to 16384)"},
        {base + " --crowd 9000", 2, "(expected 0 to 5000)"},
        {base + " --lang de", 2, "(expected en or jp)"},
    };
    for (const auto& c : cases) {
        // A pipe that is opened waits for its other end: the timeout turns a hang into a failure.
        const std::string cmd = "timeout 60 " + std::string(MIRELIGHT_BINARY) + " " + c.args + " 2>" + d + "/err.txt";
        // The result is a wait status and not an exit code, so it is unpacked below; a process
        // ended by a signal counts as -1. A timeout exits with 124, which matches no expected
        // code.
        const int rc = std::system(cmd.c_str());
        EXPECT_EQ(WIFEXITED(rc) ? WEXITSTATUS(rc) : -1, c.code) << c.args;
        std::ifstream err(d + "/err.txt");
        std::string first;
        // Skips the info lines at the start. The condition reads a line and then tests it, so
        // first still holds the line that stopped the loop.
        while (std::getline(err, first) && first.rfind("[info]", 0) == 0) {}
        EXPECT_NE(first.find(c.said), std::string::npos) << c.args << "\n" << first;
    }
    // An input script may come through a pipe (a generator's output): it is
    // read to its end, so the bad line written into it is reported.
    const std::string cmd = "(printf '1 bogus line\\n' > " + pipe + " &) ; timeout 60 " +
                            std::string(MIRELIGHT_BINARY) + " " + base + " --input " + pipe + " 2>" + d + "/err.txt";
    // The writer runs in the background because opening a pipe for writing waits for a reader. In
    // the foreground it would block the shell before the game could start and open the other end.
    const int rc = std::system(cmd.c_str());
    EXPECT_EQ(WIFEXITED(rc) ? WEXITSTATUS(rc) : -1, 2);
    EXPECT_NE(readFile(d + "/err.txt").find("unknown event kind 'bogus'"), std::string::npos)
        << readFile(d + "/err.txt");
}

TEST(CoreHeadlessRun, WithoutADisplayAWindowedRunSaysSoAndHowToRunHeadless) {
    testing_support::TempDir dir;
    const std::string err = dir.str() + "/err.txt";
    // As `make play` starts it on a machine without a display: nothing picks a video driver.
    const std::string cmd = "env -u SDL_VIDEODRIVER -u DISPLAY -u WAYLAND_DISPLAY SDL_AUDIODRIVER=dummy timeout 60 " +
                            std::string(MIRELIGHT_BINARY) + " --frames 5 --data-dir " + dir.str() + " 2>" + err;
    const int rc = std::system(cmd.c_str());
    const std::string said = readFile(err);
    // Removing the variables does not rule out a display, as SDL may find another driver that
    // works. A run that succeeds has nothing to show here, so the test is skipped before the
    // checks that expect a refusal.
    if (WIFEXITED(rc) && WEXITSTATUS(rc) == 0) GTEST_SKIP() << "SDL found a display of some kind here";
    EXPECT_EQ(WIFEXITED(rc) ? WEXITSTATUS(rc) : -1, 2);
    EXPECT_NE(said.find("mirelight: no display found"), std::string::npos) << said;
    EXPECT_NE(said.find("--headless"), std::string::npos) << said;
}
