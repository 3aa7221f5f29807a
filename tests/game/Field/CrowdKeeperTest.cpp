/*
 * Parses the --crowd launch option, then plays the real stage with the parsed options and counts
 * the enemies left standing. The option lands in the static CrowdKeeper::s_crowd, so it outlives
 * the parse call and is read back directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/PoolManager.h"
#include "Field/CrowdKeeper.h"
#include "Field/Enemy.h"
#include "engine/core/LaunchOptions.h"
#include "support/GameRun.h"

using namespace Quillbrook::Mirelight;

TEST(GameCrowdKeeper, TheFlagKeepsAnUnbeatableCrowdOnTheStage) {
    {
        testing_support::GameRun registers;  // the game's flags exist once the game is registered
    }
    engine::LaunchOptions options;
    std::string message;
    bool help = false;
    auto parse = [&](const char* value) {
        std::vector<std::string> args = {"mirelight", "--crowd", value};
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        return engine::CommandLine::parse(3, argv.data(), options, &message, &help);
    };
    for (const char* bad : {"-1", "x", "", "5001"}) EXPECT_FALSE(parse(bad)) << bad;
    ASSERT_TRUE(parse("60")) << message;
    EXPECT_EQ(CrowdKeeper::s_crowd, 60);

    testing_support::GameRun run("Stage1", options);
    run.frames(300);  // 5 s of the real stage, weapons firing into the crowd
    // Other enemies may share the pool, so only live, active ones with at least 1e9 maximum health
    // count as crowd.
    int standing = 0;
    for (Enemy* e : run.gm().pool->enemyLoop)
        if (e->isLive && e->object()->activeSelf() && e->maxHealth >= 1e9f) ++standing;
    EXPECT_GE(standing, 60) << "the whole crowd still stands";
}
