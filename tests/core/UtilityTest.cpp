/*
 * Checks small engine helpers one by one: random ranges, rounding, the link filter, memory figures
 * and command-line flags. The tests do not build on each other. Application and Log are shared by
 * the process, so the link test resets the one and turns the echo of the other back on when its
 * links are done.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/LaunchOptions.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"

using namespace engine;

TEST(CoreRandom, IntegerRangeExcludesTheEndRealRangeIncludesBoth) {
    Random::seed(7);
    bool sawLow = false;
    for (int i = 0; i < 10000; ++i) {
        int v = Random::range(3, 6);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 6);
        sawLow |= v == 3;
        float f = Random::range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
    }
    EXPECT_TRUE(sawLow);
    // An empty or reversed range returns its first argument.
    EXPECT_EQ(Random::range(5, 5), 5);
    EXPECT_EQ(Random::range(5, 2), 5);
    Random::seed(99);
    int a = Random::range(0, 1000000);
    Random::seed(99);
    EXPECT_EQ(Random::range(0, 1000000), a);
}

TEST(CoreMath, RoundingHalvesGoToTheEvenNeighbour) {
    // A tie goes to the even side: 2.5 gives 2, where std::round would give 3. The last two rows
    // are no ties and go to the nearest integer.
    const std::pair<double, int> cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {-1.5, -2}, {2.4, 2}, {2.6, 3}};
    for (auto [in, out] : cases) EXPECT_EQ(math::roundToEven(in), out) << in;
}

TEST(CoreApplication, OnlyHttpAndHttpsLinksOpen) {
    Log::setEcho(false);
    Application::reset();
    Application::setHeadless(true);
    // The scheme is matched in either case, but a link without a host or with a line break in it
    // is refused.
    const std::pair<const char*, bool> cases[] = {
        {"https://example.org/page", true},
        {"HTTP://example.org", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://", false},
        {"https://a.org/\nrm", false},
        {"", false},
        {"ftp://a.org", false},
    };
    for (auto [url, ok] : cases) EXPECT_EQ(Application::openURL(url), ok) << url;
    // Only the two accepted links are recorded.
    EXPECT_EQ(Application::openedLinks().size(), 2u);
    Log::setEcho(true);
    MemoryFigures m = Application::memory();
#ifndef __SANITIZE_ADDRESS__  // the sanitizer's allocator reports no glibc figures
    EXPECT_GT(m.allocated, 0u);
#endif
    EXPECT_GE(m.reserved, m.reservedFree);
#if defined(__linux__)
    EXPECT_GT(m.resident, 1u << 20);  // at least the program itself
#endif
}

TEST(CoreCommandLine, FlagsParseAndBadValuesAreRefused) {
    auto parse = [](std::vector<std::string> args, LaunchOptions& o, std::string& msg) {
        // Parsing starts after the program name, so argv needs one in front. The pointers refer
        // into args, which lives until the lambda returns.
        std::vector<char*> argv{const_cast<char*>("mirelight")};
        for (auto& a : args) argv.push_back(a.data());
        return CommandLine::parse(static_cast<int>(argv.size()), argv.data(), o, &msg, nullptr);
    };
    LaunchOptions o;
    std::string msg;
    // A value may follow its flag as the next argument or after an equals sign, as in --fps=30.
    ASSERT_TRUE(parse({"--headless", "--frames", "600", "--scene", "Stage1", "--seed", "5", "--fps=30", "--window",
                       "2400x1080", "--screenshot", "a.png"},
                      o, msg))
        << msg;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 600);
    EXPECT_EQ(o.scene, "Stage1");
    EXPECT_EQ(*o.seed, 5u);
    EXPECT_EQ(*o.fps, 30);
    EXPECT_EQ(o.window, (Vec2i{2400, 1080}));
    EXPECT_EQ(o.screenshotFrame, 0);
    for (auto bad : std::vector<std::vector<std::string>>{
             {"--frames", "ten"}, {"--frames"}, {"--window", "100"}, {"--nope"}, {"--seed", "-3"}}) {
        // Fresh options for each row, so nothing parsed earlier carries over.
        LaunchOptions o2;
        EXPECT_FALSE(parse(bad, o2, msg)) << bad[0];
    }
    EXPECT_NE(CommandLine::usage().find("--screenshot-frame"), std::string::npos);
}
