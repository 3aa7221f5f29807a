/*
 * Starts the real game through GameRun, then calls its AudioManager directly and looks at the
 * channels in sfxPlayers. Sounds take two ways: _PlaySfx looks for a free channel at once, while
 * PlaySfx only counts frequent effects such as Hit until the next frame plays them. channelIndex
 * remembers the last channel used, and the search starts there.
 */
#include <gtest/gtest.h>

#include "Core/AudioManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/HighPassFilter.h"

#include <set>
#include "support/GameRun.h"

using namespace Quillbrook::Mirelight;
using testing_support::GameRun;

TEST(GameAudio, ChannelsAreTakenFromTheLastUsedOnAndDroppedWhenAllPlay) {
    GameRun run;
    AudioManager& am = *AudioManager::instance;
    int n = static_cast<int>(am.sfxPlayers.size());
    ASSERT_GE(n, 4);
    am.channelIndex = 2;
    am._PlaySfx(AudioManager::Sfx::Win);
    EXPECT_EQ(am.channelIndex, 2) << "channel 2 was free, so it plays there";
    am._PlaySfx(AudioManager::Sfx::Win);
    EXPECT_EQ(am.channelIndex, 3) << "2 is busy: the next free one after it";
    // Two channels are already playing, so n more requests are enough to fill the rest, and the
    // surplus is dropped.
    for (int i = 0; i < n; ++i) am._PlaySfx(AudioManager::Sfx::Win);
    int full = am.channelIndex;
    am._PlaySfx(AudioManager::Sfx::Win);
    EXPECT_EQ(am.channelIndex, full) << "every channel busy: dropped, index unchanged";
    am.PlaySfxForce(AudioManager::Sfx::Select);
    EXPECT_EQ(am.channelIndex, full);
    EXPECT_EQ(am.sfxPlayers[full]->clip(), am.sfxClips[8].source) << "forced: replaces the last channel's sound";
}

TEST(GameAudio, FrequentEffectsAreCountedAndPlayedAtMostThreeTimesAFrame) {
    GameRun run;
    AudioManager& am = *AudioManager::instance;
    // Silences whatever the start of the game was playing, so the channels counted below belong to
    // this test.
    for (auto& p : am.sfxPlayers) p->stop();
    for (int i = 0; i < 50; ++i) am.PlaySfx(AudioManager::Sfx::Hit);
    am.PlaySfx(AudioManager::Sfx::Exp);
    EXPECT_EQ(am.m_hitCount, 50);
    run.frames(1);
    EXPECT_EQ(am.m_hitCount, 0);
    int hits = 0, exps = 0;
    for (auto& p : am.sfxPlayers) {
        if (!p->isPlaying()) continue;
        // A Hit may play either of two clips, so both count. Fifty requests end in three channels,
        // and the single Exp still gets its own.
        hits += p->clip() == am.sfxClips[1].source || p->clip() == am.sfxClips[2].source;
        exps += p->clip() == am.sfxClips[13].source;
    }
    EXPECT_EQ(hits, 3);
    EXPECT_EQ(exps, 1);
}

TEST(GameAudio, HitAndMeleeHaveTwoVariantsAndTheMusicCanBeMuffled) {
    GameRun run;
    AudioManager& am = *AudioManager::instance;
    std::set<int> hit, melee, win;
    // The sets gather each index that comes back, so the comparisons fail on a missing variant as
    // well as on a stray one.
    for (int i = 0; i < 200; ++i) {
        hit.insert(am.clipIndex(AudioManager::Sfx::Hit));
        melee.insert(am.clipIndex(AudioManager::Sfx::Melee));
        win.insert(am.clipIndex(AudioManager::Sfx::Win));
    }
    EXPECT_EQ(hit, (std::set<int>{1, 2}));
    EXPECT_EQ(melee, (std::set<int>{5, 6}));
    EXPECT_EQ(win, (std::set<int>{9}));
    for (auto& c : am.sfxClips) EXPECT_TRUE(c.source);
    for (auto& c : am.bgmClips) EXPECT_TRUE(c);
    am.PlayBgm(AudioManager::Bgm::Stage1);
    EXPECT_TRUE(am.bgmPlayer->isPlaying());
    EXPECT_TRUE(am.bgmPlayer->loop());
    am.EffectBgm(true);
    EXPECT_TRUE(am.bgmEffect->enabled());
    am.StopBgm();
    EXPECT_FALSE(am.bgmPlayer->isPlaying());
}
