#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "support/GameBinary.h"
#include "support/HeadlessEngine.h"

namespace {
std::string readFile(const std::string& p) {
    std::ifstream f(p);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}
int run(const std::string& args) { return testing_support::runGameBinary(args + " 2>/dev/null"); }
}  // namespace

TEST(CoreHeadlessRun, ReportListsTheLoadAndIsReproducibleFromSeedAndScript) {
    testing_support::TempDir dir;
    std::string script = dir.str() + "/in.txt";
    std::ofstream(script) << "10 key Right down\n70 key Right up\n80 axis Vertical 0.5\n";
    std::string common = "--headless --scene TestClock --frames 600 --seed 42 --input " + script + " --data-dir " + dir.str();
    ASSERT_EQ(run(common + " --report " + dir.str() + "/a.json"), 0);
    ASSERT_EQ(run(common + " --report " + dir.str() + "/b.json"), 0);
    // Wall-clock measurements are the one part that may differ between runs.
    auto withoutTimings = [](std::string text) {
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
    EXPECT_NEAR(j["probe"]["x"].get<double>(), 1.0, 0.02) << "Right held for 60 frames";
    EXPECT_GT(j["probe"]["y"].get<double>(), 0.0);
    EXPECT_EQ(j["probe"]["fixedSteps"], 500);
}

TEST(CoreHeadlessRun, BadFlagsAndBadScriptsExitWithTwo) {
    testing_support::TempDir dir;
    const std::string d = dir.str();
    std::ofstream(d + "/bad.txt") << "0 key Right down\nnot a line\n";
    std::filesystem::create_directory(d + "/folder");
    const std::string base = "--headless --frames 5 --scene TestClock --data-dir " + d;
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
    EXPECT_FALSE(std::filesystem::exists(d + "/no")) << "checking a path makes nothing";
}
