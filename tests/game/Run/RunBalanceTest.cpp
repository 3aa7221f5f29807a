// The run's balance, played by the play matrix's bot with its seeds: no
// character wins standing still, every one wins the first stage walking wide
// circles, and every one clears the first minute of every stage with 50 kills
// or more (the fencer and the witch once killed none on the last two stages:
// the blades never hit what had got inside their ring, and the first kinds
// there took four to six blade hits or two dozen aura ticks).
#include <gtest/gtest.h>

#include <string>

#include "support/HeadlessEngine.h"
#include "tools/matrix/RunBot.h"

namespace {
play_matrix::BotResult play(int stage, int player, play_matrix::Mode mode, float stopAt = 0) {
    play_matrix::BotConfig c;
    c.stage = stage;
    c.player = player;
    c.mode = mode;
    c.seed = 1 + static_cast<uint64_t>(stage * 10 + player);  // as the play matrix seeds them
    c.stopAt = stopAt;
    testing_support::TempDir dir;
    return play_matrix::playRun(c, dir.str());
}
}  // namespace

TEST(RunBalance, NoCharacterWinsAnyStageStandingStill) {
    for (int stage = 0; stage < 4; ++stage)
        for (int player = 0; player < 4; ++player) {
            const play_matrix::BotResult r = play(stage, player, play_matrix::Mode::Idle);
            EXPECT_NE(r.outcome, "win") << "stage " << stage << " character " << player;
        }
}

TEST(RunBalance, EveryCharacterWinsTheFirstStageWalkingWideCircles) {
    for (int player = 0; player < 4; ++player) {
        const play_matrix::BotResult r = play(0, player, play_matrix::Mode::Careful);
        EXPECT_EQ(r.outcome, "win") << "character " << player;
    }
}

TEST(RunBalance, EveryCharacterKillsFiftyOrMoreInTheFirstMinuteOfEveryStage) {
    for (int stage = 0; stage < 4; ++stage)
        for (int player = 0; player < 4; ++player) {
            const play_matrix::BotResult r = play(stage, player, play_matrix::Mode::Careful, 60);
            EXPECT_EQ(r.outcome, "stopped")
                << "stage " << stage << " character " << player << " fell in the first minute";
            EXPECT_GE(r.killsAt60, 50) << "stage " << stage << " character " << player;
        }
}
