/*
 * Plays Stage1 for up to 3600 frames and prints a status line every 300, plus a last one when the
 * run stops being live. SEED, PID and PICK come from the environment. Nothing is asserted, so the
 * result is the printed text.
 */
#include "WeaponTestBench.h"
#include "Scanner.h"
#include "engine/core/Random.h"
#include <cstdio>
#include <cstdlib>
using namespace Quillbrook::Mirelight;
TEST(GameWeaponZzz, Debug) {
    int pid = std::getenv("PID") ? std::atoi(std::getenv("PID")) : 0;
    bool pick = std::getenv("PICK") != nullptr;
    engine::LaunchOptions o; o.seed = std::getenv("SEED") ? std::atoi(std::getenv("SEED")) : 1;
    testing_support::GameRun run("Stage1", o, pid);
    run.gm().uiLevelUp = nullptr;
    int lastLevel = 0;
    std::string taken;
    for (int s = 0; s < 3600; ++s) {
        run.frames(1);
        auto& gm = run.gm();
        // Compares with the level after the previous frame, so two levels gained in one frame
        // still give a single pick.
        if (pick && gm.level > lastLevel) {
            auto offers = gm.CreateRandomItemTable(4, false);
            if (!offers.empty()) { auto* e = offers[engine::Random::range(0, (int)offers.size())]; taken += std::to_string(e->itemData->itemId) + " "; e->OnClick(); }
        }
        lastLevel = gm.level;
        if (s % 300 == 299 || !gm.isLive) {
        int alive = 0; for (auto* e : gm.pool->enemyLoop) alive += e->object()->activeSelf() && e->isLive;
        printf("t=%.1f hp=%.1f kill=%d level=%d alive=%d gems=%d live=%d taken=%s\n", gm.gameTime, gm.health, gm.kill, gm.level, alive, gm.pool->expCount, gm.isLive, taken.c_str());
        if (!gm.isLive) break; }
    }
}
