#include <gtest/gtest.h>

#include <cstdlib>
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
    std::string script = dir.str() + "/bad.txt";
    std::ofstream(script) << "0 key Right down\nnot a line\n";
    EXPECT_EQ(run("--frames nope"), 2);
    EXPECT_EQ(run("--headless --frames 1 --data-dir " + dir.str() + " --input " + script), 2);
    EXPECT_EQ(run("--headless --frames 1 --data-dir " + dir.str() + " --scene NoSuchScene"), 2);
    EXPECT_EQ(run("--help >/dev/null"), 0);
}
